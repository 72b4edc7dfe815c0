/*
 * Records one pass's calls as values in call order for its command buffer to run. Each call first
 * checks its argument index and size limits, then records through record(), which stops the
 * process once endEncoding() has run. Nothing is run or validated against a pipeline here.
 */
#include "Metal/MTLRenderCommandEncoder.h"

#include "Metal/ShaderFunctions.h"

#include "Foundation/FatalError.h"

#include <string>

namespace Metal {

namespace {

// Caps the bytes copied inline per setFragmentBytes call.
constexpr std::size_t maximumInlineBytes = 4096;

} // namespace

void MTLRenderCommandEncoder::record(MTLRenderCommand::Command command, const char* call)
{
    // Every recording call comes through here, so any call after endEncoding stops the process
    // with that call's name.
    if (ended)
        Foundation::fatalError(std::string(call) + " after endEncoding");
    recorded.push_back(std::move(command));
}

void MTLRenderCommandEncoder::checkIndex(int index, const char* call) const
{
    // The bound is maximumArgumentIndex; the message quotes 0...31.
    if (index < 0 || index > maximumArgumentIndex)
        Foundation::fatalError(std::string(call) + ": index " + std::to_string(index) + " outside 0...31");
}

void MTLRenderCommandEncoder::setRenderPipelineState(std::shared_ptr<MTLRenderPipelineState> state)
{
    record(MTLRenderCommand::SetRenderPipelineState{std::move(state)}, "setRenderPipelineState");
}

void MTLRenderCommandEncoder::setViewport(MTLViewport viewport)
{
    record(MTLRenderCommand::SetViewport{viewport}, "setViewport");
}

void MTLRenderCommandEncoder::setVertexBuffer(std::shared_ptr<MTLBuffer> buffer, std::size_t offset, int index)
{
    // The index is checked before the ended state, so a bad index faults with the index message
    // even after endEncoding.
    checkIndex(index, "setVertexBuffer");
    record(MTLRenderCommand::SetVertexBuffer{std::move(buffer), offset, index}, "setVertexBuffer");
}

void MTLRenderCommandEncoder::setFragmentBytes(const void* bytes, std::size_t length, int index)
{
    checkIndex(index, "setFragmentBytes");
    // Exactly 4096 bytes is allowed; 4097 stops the process.
    if (length > maximumInlineBytes)
        Foundation::fatalError("setFragmentBytes: " + std::to_string(length) + " bytes, more than 4096");
    const auto* first = static_cast<const std::byte*>(bytes);
    // The bytes are copied into the command now, which is why the caller may reuse its memory at
    // once.
    record(MTLRenderCommand::SetFragmentBytes{std::vector<std::byte>(first, first + length), index}, "setFragmentBytes");
}

void MTLRenderCommandEncoder::setFragmentTexture(std::shared_ptr<MTLTexture> texture, int index)
{
    checkIndex(index, "setFragmentTexture");
    record(MTLRenderCommand::SetFragmentTexture{std::move(texture), index}, "setFragmentTexture");
}

void MTLRenderCommandEncoder::drawPrimitives(MTLPrimitiveType type, int vertexStart, int vertexCount)
{
    // The type, start and count are not validated when recorded.
    record(MTLRenderCommand::DrawPrimitives{type, vertexStart, vertexCount}, "drawPrimitives");
}

void MTLRenderCommandEncoder::endEncoding()
{
    if (ended)
        Foundation::fatalError("endEncoding called twice");
    // Commands stay recorded after ending; MTLCommandBuffer::commit requires this flag on every
    // encoder.
    ended = true;
}

} // namespace Metal
