#pragma once

#include "Metal/MTLBuffer.h"
#include "Metal/MTLCommandQueue.h"
#include "Metal/MTLLibrary.h"
#include "Metal/MTLRenderPipeline.h"
#include "Metal/MTLTexture.h"
#include "Metal/detail/RowWorkers.h"

#include "Foundation/Bundle.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace Metal {

// The device that runs shader functions: here the CPU, which draws triangle strips into
// rgba16Float textures. Held by std::shared_ptr; its objects are made on the main thread.
// Tests derive from it to make a call fail.
class MTLDevice : public std::enable_shared_from_this<MTLDevice> {
public:
    MTLDevice();
    virtual ~MTLDevice() = default;

    // Null when no queue can be made.
    virtual std::shared_ptr<MTLCommandQueue> makeCommandQueue();
    // A buffer holding a copy of the bytes; null for no bytes, or when none can be made.
    virtual std::shared_ptr<MTLBuffer> makeBuffer(const void* bytes, std::size_t length, MTLResourceOptions options = 0);
    // A texture of the descriptor's size; null for a format other than rgba16Float.
    std::shared_ptr<MTLTexture> makeTexture(const MTLTextureDescriptor& descriptor);
    // The library of the bundle: its file "default.metallib" among the bundle's resources.
    // Throws MTLError (see MTLLibrary::fromFile).
    std::shared_ptr<MTLLibrary> makeDefaultLibrary(const Foundation::Bundle& bundle);
    // Throws MTLError pipelineInvalid when a function is missing or of the wrong kind, or the
    // pixel format is not rgba16Float.
    std::shared_ptr<MTLRenderPipelineState> makeRenderPipelineState(const MTLRenderPipelineDescriptor& descriptor);

    // The threads that shade a draw's rows, the committing thread included: 2 unless set.
    void setRasterThreadCount(int count) { workers.setThreadCount(count); }
    detail::RowWorkers& rowWorkers() noexcept { return workers; }

private:
    detail::RowWorkers workers;
};

// The system's device, made on first use and then shared; null where there is none.
std::shared_ptr<MTLDevice> MTLCreateSystemDefaultDevice();

// For tests: MTLCreateSystemDefaultDevice() answers what the factory makes from now on (a null
// result stands for a machine without a device); an empty factory restores the system's device.
void setSystemDefaultDeviceForTesting(std::function<std::shared_ptr<MTLDevice>()> factory);

} // namespace Metal
