#pragma once

#include "Metal/MTLDevice.h"

#include <memory>
#include <vector>

namespace Metal {

// A CPU device for tests: its queues keep every command buffer they hand out, so a test can read
// what a renderer encoded while it holds the queue; and it can be told to fail making queues or
// buffers.
class RecordingDevice : public MTLDevice {
public:
    class Queue : public MTLCommandQueue {
    public:
        using MTLCommandQueue::MTLCommandQueue;
        std::shared_ptr<MTLCommandBuffer> makeCommandBuffer() override
        {
            made.push_back(MTLCommandQueue::makeCommandBuffer());
            return made.back();
        }
        std::vector<std::shared_ptr<MTLCommandBuffer>> made;
    };

    std::shared_ptr<MTLCommandQueue> makeCommandQueue() override
    {
        if (failsToMakeQueues)
            return nullptr;
        auto queue = std::make_shared<Queue>(shared_from_this());
        queues.push_back(queue);
        return queue;
    }

    std::shared_ptr<MTLBuffer> makeBuffer(const void* bytes, std::size_t length, MTLResourceOptions options = 0) override
    {
        return failsToMakeBuffers ? nullptr : MTLDevice::makeBuffer(bytes, length, options);
    }

    // Every command buffer made by this device's queues that are still held, in order.
    std::vector<std::shared_ptr<MTLCommandBuffer>> commandBuffers() const
    {
        std::vector<std::shared_ptr<MTLCommandBuffer>> all;
        for (const auto& held : queues) {
            if (const auto queue = held.lock())
                all.insert(all.end(), queue->made.begin(), queue->made.end());
        }
        return all;
    }

    bool failsToMakeQueues = false;
    bool failsToMakeBuffers = false;
    // Held weakly: a queue holds its device.
    std::vector<std::weak_ptr<Queue>> queues;
};

} // namespace Metal
