/*
 * Records a frame's passes as pairs of an encoder and a copied descriptor at the same index.
 * commit() runs them in order on the device's row workers, then presents each drawable, and the
 * status passes from notEnqueued through committed to completed within that one call.
 */
#include "Metal/MTLCommandBuffer.h"

#include "Metal/MTLDevice.h"
#include "Metal/detail/RenderPass.h"

#include "Foundation/FatalError.h"

namespace Metal {

std::shared_ptr<MTLRenderCommandEncoder> MTLCommandBuffer::makeRenderCommandEncoder(const MTLRenderPassDescriptor& descriptor)
{
    // A descriptor without texture 0, or a buffer already committed, gets null rather than a
    // fault.
    if (!descriptor.colorAttachments[0].texture || bufferStatus != MTLCommandBufferStatus::notEnqueued)
        return nullptr;
    if (!encoders.empty() && !encoders.back()->isEnded())
        Foundation::fatalError("makeRenderCommandEncoder while the previous encoder has not ended");
    encoders.push_back(std::make_shared<MTLRenderCommandEncoder>());
    // The descriptor is copied, so the caller may change its own afterwards; passes[i] belongs to
    // encoders[i].
    passes.push_back(descriptor);
    return encoders.back();
}

void MTLCommandBuffer::present(std::shared_ptr<MTLDrawable> drawable) { drawables.push_back(std::move(drawable)); }

void MTLCommandBuffer::commit()
{
    if (bufferStatus != MTLCommandBufferStatus::notEnqueued)
        Foundation::fatalError("commit called twice on a command buffer");
    for (const auto& encoder : encoders) {
        if (!encoder->isEnded())
            Foundation::fatalError("commit with an encoder that has not ended");
    }
    // All encoders are checked before the status changes, so a fault leaves nothing run.
    bufferStatus = MTLCommandBufferStatus::committed;
    for (std::size_t i = 0; i < encoders.size(); ++i)
        detail::executeRenderPass(passes[i], *encoders[i], owner->rowWorkers());
    bufferStatus = MTLCommandBufferStatus::completed;
    // Null drawables are skipped.
    for (const auto& drawable : drawables) {
        if (drawable)
            drawable->present();
    }
}

} // namespace Metal
