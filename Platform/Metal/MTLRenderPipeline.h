#pragma once

#include "Metal/MTLLibrary.h"
#include "Metal/MTLTypes.h"

#include <array>
#include <memory>
#include <string>

namespace Metal {

struct MTLRenderPipelineColorAttachmentDescriptor {
    MTLPixelFormat pixelFormat = MTLPixelFormat::invalid;
};

// What a pipeline is made of.
struct MTLRenderPipelineDescriptor {
    std::string label;
    std::shared_ptr<MTLFunction> vertexFunction;
    std::shared_ptr<MTLFunction> fragmentFunction;
    std::array<MTLRenderPipelineColorAttachmentDescriptor, 1> colorAttachments;
};

// A vertex and a fragment function that draw into one pixel format; made by
// MTLDevice::makeRenderPipelineState, never changed. Held by std::shared_ptr; any thread.
class MTLRenderPipelineState {
public:
    // From a descriptor that the device has checked: both functions set, of their kinds.
    explicit MTLRenderPipelineState(const MTLRenderPipelineDescriptor& descriptor)
        : stateLabel(descriptor.label), vertex(descriptor.vertexFunction), fragment(descriptor.fragmentFunction),
          format(descriptor.colorAttachments[0].pixelFormat)
    {
    }

    const std::string& label() const noexcept { return stateLabel; }
    const std::shared_ptr<MTLFunction>& vertexFunction() const noexcept { return vertex; }
    const std::shared_ptr<MTLFunction>& fragmentFunction() const noexcept { return fragment; }
    MTLPixelFormat colorPixelFormat() const noexcept { return format; }

private:
    std::string stateLabel;
    std::shared_ptr<MTLFunction> vertex;
    std::shared_ptr<MTLFunction> fragment;
    MTLPixelFormat format;
};

} // namespace Metal
