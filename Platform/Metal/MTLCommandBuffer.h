#pragma once

#include "Metal/MTLDrawable.h"
#include "Metal/MTLRenderCommandEncoder.h"
#include "Metal/MTLRenderPassDescriptor.h"

#include <memory>
#include <string>
#include <vector>

namespace Metal {

class MTLDevice;

enum class MTLCommandBufferStatus { notEnqueued, committed, completed };

// The work of one frame: render passes, each recorded by an encoder, and the drawables to show
// when they are done. Made by MTLCommandQueue::makeCommandBuffer; held by std::shared_ptr; main
// thread.
class MTLCommandBuffer {
public:
    explicit MTLCommandBuffer(std::shared_ptr<MTLDevice> device) : owner(std::move(device)) {}

    const std::string& label() const noexcept { return bufferLabel; }
    void setLabel(std::string label) { bufferLabel = std::move(label); }

    // An encoder for a pass into the descriptor's attachment; null when the descriptor has no
    // attachment texture, or the buffer is committed already. The previous encoder must have ended.
    std::shared_ptr<MTLRenderCommandEncoder> makeRenderCommandEncoder(const MTLRenderPassDescriptor& descriptor);
    // Presents the drawable once the buffer's passes have run.
    void present(std::shared_ptr<MTLDrawable> drawable);
    // Runs the passes, then presents the drawables. The CPU device finishes the work before this
    // returns, shading rows on its own threads as well as the caller's. Committing twice, or with
    // an encoder that has not ended, stops the process.
    void commit();

    MTLCommandBufferStatus status() const noexcept { return bufferStatus; }

    // What was recorded: the encoders in order, and the drawables given to present().
    const std::vector<std::shared_ptr<MTLRenderCommandEncoder>>& renderCommandEncoders() const noexcept
    {
        return encoders;
    }
    const std::vector<std::shared_ptr<MTLDrawable>>& drawablesToPresent() const noexcept { return drawables; }

private:
    std::shared_ptr<MTLDevice> owner;
    std::string bufferLabel;
    std::vector<std::shared_ptr<MTLRenderCommandEncoder>> encoders;
    std::vector<MTLRenderPassDescriptor> passes;
    std::vector<std::shared_ptr<MTLDrawable>> drawables;
    MTLCommandBufferStatus bufferStatus = MTLCommandBufferStatus::notEnqueued;
};

} // namespace Metal
