#pragma once

#include "Metal/MTLCommandBuffer.h"

#include <memory>

namespace Metal {

class MTLDevice;

// Hands out command buffers of its device. Made by MTLDevice::makeCommandQueue; held by
// std::shared_ptr; main thread.
class MTLCommandQueue {
public:
    explicit MTLCommandQueue(std::shared_ptr<MTLDevice> device) : owner(std::move(device)) {}
    virtual ~MTLCommandQueue() = default;

    const std::shared_ptr<MTLDevice>& device() const noexcept { return owner; }
    // A new, empty command buffer; null when none can be made.
    virtual std::shared_ptr<MTLCommandBuffer> makeCommandBuffer() { return std::make_shared<MTLCommandBuffer>(owner); }

private:
    std::shared_ptr<MTLDevice> owner;
};

} // namespace Metal
