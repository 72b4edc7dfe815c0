#pragma once

#include "Metal/MTLBuffer.h"
#include "Metal/MTLRenderPipeline.h"
#include "Metal/MTLTexture.h"
#include "Metal/MTLTypes.h"

#include <cstddef>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Metal {

// The commands an encoder records, one value per call, kept in call order.
namespace MTLRenderCommand {
struct SetRenderPipelineState {
    std::shared_ptr<MTLRenderPipelineState> state;
};
struct SetViewport {
    MTLViewport viewport;
};
struct SetVertexBuffer {
    std::shared_ptr<MTLBuffer> buffer;
    std::size_t offset;
    int index;
};
struct SetFragmentBytes {
    std::vector<std::byte> bytes; // copied when set, as the call requires
    int index;
};
struct SetFragmentTexture {
    std::shared_ptr<MTLTexture> texture;
    int index;
};
struct DrawPrimitives {
    MTLPrimitiveType type;
    int vertexStart;
    int vertexCount;
};
using Command = std::variant<SetRenderPipelineState, SetViewport, SetVertexBuffer, SetFragmentBytes, SetFragmentTexture,
                             DrawPrimitives>;
} // namespace MTLRenderCommand

// Records the state and draw calls of one render pass; its command buffer runs them when
// committed. Made by MTLCommandBuffer::makeRenderCommandEncoder; held by std::shared_ptr. Main
// thread. An argument index outside 0...31, more than 4096 inline bytes, or any call after
// endEncoding() is a programming fault that stops the process.
class MTLRenderCommandEncoder {
public:
    const std::string& label() const noexcept { return encoderLabel; }
    void setLabel(std::string label) { encoderLabel = std::move(label); }

    void setRenderPipelineState(std::shared_ptr<MTLRenderPipelineState> state);
    // The viewport of the draws that follow; the whole attachment until set.
    void setViewport(MTLViewport viewport);
    void setVertexBuffer(std::shared_ptr<MTLBuffer> buffer, std::size_t offset, int index);
    // Copies the bytes: the caller may reuse its memory at once.
    void setFragmentBytes(const void* bytes, std::size_t length, int index);
    void setFragmentTexture(std::shared_ptr<MTLTexture> texture, int index);
    void drawPrimitives(MTLPrimitiveType type, int vertexStart, int vertexCount);
    void endEncoding();

    // What was recorded, in call order.
    const std::vector<MTLRenderCommand::Command>& commands() const noexcept { return recorded; }
    bool isEnded() const noexcept { return ended; }

private:
    void record(MTLRenderCommand::Command command, const char* call);
    void checkIndex(int index, const char* call) const;

    std::string encoderLabel;
    std::vector<MTLRenderCommand::Command> recorded;
    bool ended = false;
};

} // namespace Metal
