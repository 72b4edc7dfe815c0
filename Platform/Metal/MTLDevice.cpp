/*
 * Makes a device's objects and keeps the process-wide default device. The default is guarded by
 * one mutex and built lazily on first request unless a test factory is set. Pipeline creation
 * rejects missing or mismatched functions and any format but rgba16Float by throwing MTLError.
 */
#include "Metal/MTLDevice.h"

#include "Metal/MTLError.h"

#include <mutex>

namespace Metal {

namespace {

// The constructor starts the workers at this count; setRasterThreadCount changes it.
constexpr int defaultRasterThreads = 4;

struct DefaultDevice {
    std::mutex mutex;
    std::shared_ptr<MTLDevice> system;
    // An empty function means the real system device is used.
    std::function<std::shared_ptr<MTLDevice>()> factoryForTesting;
};

// Never destroyed: its device's threads must not be joined while the process exits.
DefaultDevice& defaultDevice()
{
    static auto* instance = new DefaultDevice;
    return *instance;
}

const char* functionKind(MTLFunctionType type)
{
    switch (type) {
    case MTLFunctionType::vertex:
        return "vertex";
    case MTLFunctionType::fragment:
        return "fragment";
    case MTLFunctionType::visible:
        return "visible";
    }
    // Reached only for a value outside the three enumerators, such as a cast integer.
    return "unknown";
}

void checkFunction(const std::shared_ptr<MTLFunction>& function, MTLFunctionType type, const char* role)
{
    if (!function)
        throw MTLError(MTLError::Code::pipelineInvalid, std::string("no ") + role + " function");
    if (function->functionType() != type)
        throw MTLError(MTLError::Code::pipelineInvalid, "\"" + function->name() + "\" is a " +
                                                            functionKind(function->functionType()) + " function, not a " +
                                                            functionKind(type) + " function");
}

} // namespace

// The workers start with defaultRasterThreads threads.
MTLDevice::MTLDevice() { workers.setThreadCount(defaultRasterThreads); }

std::shared_ptr<MTLCommandQueue> MTLDevice::makeCommandQueue()
{
    // shared_from_this needs the device to be owned by a std::shared_ptr already, or it throws
    // std::bad_weak_ptr.
    return std::make_shared<MTLCommandQueue>(shared_from_this());
}

std::shared_ptr<MTLBuffer> MTLDevice::makeBuffer(const void* bytes, std::size_t length, MTLResourceOptions)
{
    // Zero length gives null even for non-null bytes; otherwise length bytes are copied from
    // bytes.
    if (length == 0)
        return nullptr;
    const auto* first = static_cast<const std::byte*>(bytes);
    return std::make_shared<MTLBuffer>(std::vector<std::byte>(first, first + length));
}

std::shared_ptr<MTLTexture> MTLDevice::makeTexture(const MTLTextureDescriptor& descriptor)
{
    // Any other pixel format gives null rather than a throw.
    if (descriptor.pixelFormat != MTLPixelFormat::rgba16Float)
        return nullptr;
    return std::make_shared<MTLTexture>(descriptor);
}

std::shared_ptr<MTLLibrary> MTLDevice::makeDefaultLibrary(const Foundation::Bundle& bundle)
{
    return MTLLibrary::fromFile(bundle.resourcePath() / "default.metallib");
}

std::shared_ptr<MTLRenderPipelineState> MTLDevice::makeRenderPipelineState(const MTLRenderPipelineDescriptor& descriptor)
{
    // Vertex is checked before fragment, so with both wrong the message names the vertex function.
    checkFunction(descriptor.vertexFunction, MTLFunctionType::vertex, "vertex");
    checkFunction(descriptor.fragmentFunction, MTLFunctionType::fragment, "fragment");
    // The message shows the format as its underlying number.
    if (descriptor.colorAttachments[0].pixelFormat != MTLPixelFormat::rgba16Float)
        throw MTLError(MTLError::Code::pipelineInvalid,
                       "colour attachment 0 has pixel format " +
                           std::to_string(unsigned(descriptor.colorAttachments[0].pixelFormat)) +
                           "; this device draws into rgba16Float (115) only");
    return std::make_shared<MTLRenderPipelineState>(descriptor);
}

std::shared_ptr<MTLDevice> MTLCreateSystemDefaultDevice()
{
    DefaultDevice& device = defaultDevice();
    std::lock_guard lock(device.mutex);
    // The factory runs under the lock on every call, and its result is not cached; the system
    // device is left as it is.
    if (device.factoryForTesting)
        return device.factoryForTesting();
    // Made once, then the same pointer is handed out to every caller.
    if (!device.system)
        device.system = std::make_shared<MTLDevice>();
    return device.system;
}

void setSystemDefaultDeviceForTesting(std::function<std::shared_ptr<MTLDevice>()> factory)
{
    DefaultDevice& device = defaultDevice();
    std::lock_guard lock(device.mutex);
    device.factoryForTesting = std::move(factory);
}

} // namespace Metal
