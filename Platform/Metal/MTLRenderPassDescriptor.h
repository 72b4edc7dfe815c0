#pragma once

#include "Metal/MTLTexture.h"
#include "Metal/MTLTypes.h"

#include <array>
#include <memory>

namespace Metal {

struct MTLRenderPassColorAttachmentDescriptor {
    std::shared_ptr<MTLTexture> texture;
    MTLLoadAction loadAction = MTLLoadAction::dontCare;
    MTLClearColor clearColor;
};

// The texture a render pass draws into, and what happens to it first. Held by std::shared_ptr.
struct MTLRenderPassDescriptor {
    std::array<MTLRenderPassColorAttachmentDescriptor, 1> colorAttachments;
};

} // namespace Metal
