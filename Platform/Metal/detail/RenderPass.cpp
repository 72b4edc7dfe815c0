/*
 * Carries out one render pass on the CPU: the attachment is cleared if asked, then the encoder's
 * commands are replayed in order, each setting command updating a DrawState and each draw using
 * that state as it stands. A draw runs the vertex function once per vertex and turns the positions
 * into strip triangles in window space. It then shades the rows inside the viewport through
 * RowWorkers, writing each triangle's span of a row with the fragment function's colours.
 */
#include "Metal/detail/RenderPass.h"

#include "Metal/detail/Rasterizer.h"
#include "Metal/detail/RowWorkers.h"

#include "Foundation/FatalError.h"

#include <algorithm>
#include <cmath>

namespace Metal::detail {

namespace {

struct BoundBuffer {
    std::shared_ptr<MTLBuffer> buffer;
    std::size_t offset = 0;
};

// The state that the commands before a draw have set.
struct DrawState {
    std::shared_ptr<MTLRenderPipelineState> pipeline;
    std::optional<MTLViewport> viewport;
    std::array<BoundBuffer, maximumArgumentIndex + 1> vertexBuffers;
    // Pointers into the encoder's own commands, which outlive the replay loop in
    // executeRenderPass.
    std::array<const std::vector<std::byte>*, maximumArgumentIndex + 1> fragmentBytes{};
    std::array<std::shared_ptr<MTLTexture>, maximumArgumentIndex + 1> fragmentTextures;
};

// The pixels a draw may touch: the viewport's rectangle within the target.
struct PixelBounds {
    int left, top, right, bottom; // right and bottom excluded
};

PixelBounds drawBounds(const MTLViewport& viewport, const MTLTexture& target)
{
    const auto clampTo = [](double value, int high) { return int(std::clamp(value, 0.0, double(high))); };
    // Rounding outward covers every pixel the viewport partly overlaps: originX 10.5 and width 20
    // give left 10 and right 31, and then both are held to the range 0 to the target's width.
    return {clampTo(std::floor(viewport.originX), target.width()), clampTo(std::floor(viewport.originY), target.height()),
            clampTo(std::ceil(viewport.originX + viewport.width), target.width()),
            clampTo(std::ceil(viewport.originY + viewport.height), target.height())};
}

void draw(const MTLRenderCommand::DrawPrimitives& call, const DrawState& state, MTLTexture& target, RowWorkers& workers)
{
    if (!state.pipeline)
        Foundation::fatalError("drawPrimitives without a render pipeline state");
    if (state.pipeline->colorPixelFormat() != target.pixelFormat())
        Foundation::fatalError("drawPrimitives: the pipeline's pixel format is not the attachment's");
    // Fewer than three vertices make no triangle.
    if (call.vertexCount < 3 || call.vertexStart < 0)
        return;

    VertexArguments vertexArguments;
    for (int index = 0; index <= maximumArgumentIndex; ++index) {
        const BoundBuffer& bound = state.vertexBuffers[std::size_t(index)];
        // A slot whose offset lies past the buffer's end stays empty, so the vertex function sees
        // no bytes there.
        if (bound.buffer && bound.offset <= bound.buffer->length()) {
            const auto* bytes = static_cast<const std::byte*>(bound.buffer->contents());
            vertexArguments.bindBuffer(index, {bytes + bound.offset, bound.buffer->length() - bound.offset});
        }
    }
    const VertexFunction vertexFunction = std::get<VertexFunction>(state.pipeline->vertexFunction()->code().entry);
    std::vector<float4> positions;
    positions.reserve(std::size_t(call.vertexCount));
    for (int i = 0; i < call.vertexCount; ++i)
        positions.push_back(vertexFunction(unsigned(call.vertexStart + i), vertexArguments));

    const MTLViewport viewport =
        state.viewport.value_or(MTLViewport{0, 0, double(target.width()), double(target.height()), 0, 1});
    const std::vector<ScanTriangle> triangles = stripTriangles(positions, viewport);
    const PixelBounds bounds = drawBounds(viewport, target);
    if (triangles.empty() || bounds.left >= bounds.right || bounds.top >= bounds.bottom)
        return;

    FragmentArguments fragmentArguments;
    for (int index = 0; index <= maximumArgumentIndex; ++index) {
        if (const auto* bytes = state.fragmentBytes[std::size_t(index)])
            fragmentArguments.bindBytes(index, *bytes);
        fragmentArguments.bindTexture(index, state.fragmentTextures[std::size_t(index)].get());
    }
    const FragmentFunction fragmentFunction =
        std::get<FragmentFunction>(state.pipeline->fragmentFunction()->code().entry);

    workers.run(bounds.bottom - bounds.top, [&](int firstBand, int endBand) {
        // Each call has its own colours buffer, as wide as the bounds so any clipped span fits, so
        // calls running at the same time never share it.
        std::vector<float4> colours(std::size_t(bounds.right - bounds.left));
        // firstBand and endBand count rows from bounds.top.
        for (int y = bounds.top + firstBand; y < bounds.top + endBand; ++y) {
            // Within a row, triangles are written in strip order, so where two overlap the later
            // one's colours remain.
            for (const ScanTriangle& triangle : triangles) {
                if (y < triangle.firstRow() || y >= triangle.endRow())
                    continue;
                auto [first, end] = triangle.span(y);
                // Spans are cut to the viewport's columns; the rows are already inside it.
                first = std::max(first, bounds.left);
                end = std::min(end, bounds.right);
                if (first >= end)
                    continue;
                fragmentFunction(fragmentArguments, y, first, end, colours.data());
                target.writeRow(colours.data(), end - first, first, y);
            }
        }
    });
}

} // namespace

void executeRenderPass(const MTLRenderPassDescriptor& pass, const MTLRenderCommandEncoder& encoder, RowWorkers& workers)
{
    const MTLRenderPassColorAttachmentDescriptor& attachment = pass.colorAttachments[0];
    MTLTexture& target = *attachment.texture;
    // Only clear touches the pixels before the commands; load and dontCare leave them as they are.
    if (attachment.loadAction == MTLLoadAction::clear) {
        const MTLClearColor& clear = attachment.clearColor;
        target.fill({float(clear.red), float(clear.green), float(clear.blue), float(clear.alpha)});
    }

    DrawState state;
    // Bindings persist from one draw to the next until a later command replaces them.
    for (const MTLRenderCommand::Command& command : encoder.commands()) {
        std::visit(
            [&](const auto& call) {
                using Call = std::decay_t<decltype(call)>;
                // Each setting command updates its own part of the state; the last branch draws
                // with the state as it stands.
                if constexpr (std::is_same_v<Call, MTLRenderCommand::SetRenderPipelineState>)
                    state.pipeline = call.state;
                else if constexpr (std::is_same_v<Call, MTLRenderCommand::SetViewport>)
                    state.viewport = call.viewport;
                else if constexpr (std::is_same_v<Call, MTLRenderCommand::SetVertexBuffer>)
                    state.vertexBuffers[std::size_t(call.index)] = {call.buffer, call.offset};
                else if constexpr (std::is_same_v<Call, MTLRenderCommand::SetFragmentBytes>)
                    state.fragmentBytes[std::size_t(call.index)] = &call.bytes;
                else if constexpr (std::is_same_v<Call, MTLRenderCommand::SetFragmentTexture>)
                    state.fragmentTextures[std::size_t(call.index)] = call.texture;
                else
                    draw(call, state, target, workers);
            },
            command);
    }
}

} // namespace Metal::detail
