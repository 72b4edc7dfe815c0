/*
 * Helpers shared by the shader tests. A global test environment makes the build tree's application
 * bundle the main bundle before any test runs. makeShaderView builds paused views, encodedCommands
 * and lastCommandBuffer read back what a recording device kept, and matchesGolden compares an
 * image with a PNG one 8-bit component at a time.
 */
#include "ShaderTestSupport.h"

#include "Foundation/Bundle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class ApplicationBundle : public testing::Environment {
public:
    // Runs once before any test, pointing the main bundle at the path macro the build supplies.
    void SetUp() override { Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(ZENTROPE_APP_BUNDLE_DIR)); }
};

// Registered during static initialisation, so it is in place before the tests run; the test
// framework owns the environment, and the pointer is kept only to make the call.
const auto* const environment = testing::AddGlobalTestEnvironment(new ApplicationBundle);

// Reads 4 bytes per pixel; bytesPerRow gives the step between rows, so any padding at the end of a
// row is skipped.
std::uint32_t pixelAt(const CoreGraphics::CGImage& image, int x, int y)
{
    const auto* row = image.data() + y * image.bytesPerRow();
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

} // namespace

std::shared_ptr<MetalKit::MTKView> makeShaderView(CoreGraphics::CGSize size, std::shared_ptr<Metal::MTLDevice> device)
{
    auto view = std::make_shared<MetalKit::MTKView>(CoreGraphics::CGRect{{0, 0}, size}, std::move(device));
    view->setColorPixelFormat(Metal::MTLPixelFormat::rgba16Float);
    view->setPaused(true);
    view->setFrame({{0, 0}, size});
    return view;
}

const std::vector<Metal::MTLRenderCommand::Command>& encodedCommands(const Metal::MTLCommandBuffer& commandBuffer)
{
    // A static empty list lets the function return a reference when there is not exactly one
    // encoder.
    static const std::vector<Metal::MTLRenderCommand::Command> none;
    const auto& encoders = commandBuffer.renderCommandEncoders();
    return encoders.size() == 1 ? encoders.front()->commands() : none;
}

std::shared_ptr<Metal::MTLCommandBuffer> lastCommandBuffer(const MetalKit::MTKView& view)
{
    // Only a recording device keeps command buffers; any other device, or none, gives nullptr.
    const auto* device = dynamic_cast<const Metal::RecordingDevice*>(view.device().get());
    if (!device)
        return nullptr;
    const auto buffers = device->commandBuffers();
    return buffers.empty() ? nullptr : buffers.back();
}

testing::AssertionResult matchesGolden(const CoreGraphics::CGImage& image, const std::string& name, int tolerance)
{
    const std::string path = std::string(ZENTROPE_TEST_DATA_DIR) + "/tests/golden/" + name + ".png";
    // With the variable set the image is written and the result is always a failure.
    if (std::getenv("ZENTROPE_UPDATE_GOLDENS")) {
        // A rewritten golden is never a pass, so a stray variable cannot turn a run green.
        image.writePNG(path);
        return testing::AssertionFailure() << "wrote the new golden " << path
                                           << "; look at it, then run again without ZENTROPE_UPDATE_GOLDENS";
    }
    const auto golden = CoreGraphics::CGImage::fromPNG(path);
    if (!golden)
        return testing::AssertionFailure() << "no golden " << path << " (run with ZENTROPE_UPDATE_GOLDENS=1)";
    // Sizes are checked first, so the pixel loop never reads past the smaller image.
    if (golden->width() != image.width() || golden->height() != image.height())
        return testing::AssertionFailure() << "size " << image.width() << " x " << image.height() << ", golden "
                                           << golden->width() << " x " << golden->height();
    // The largest difference over every component of every pixel; bytes 0x80 against 0x83 give 3,
    // which fails at the default tolerance of 2.
    int largest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t a = pixelAt(image, x, y);
            const std::uint32_t b = pixelAt(*golden, x, y);
            for (int shift = 0; shift < 32; shift += 8)
                largest = std::max(largest, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
        }
    }
    if (largest > tolerance)
        return testing::AssertionFailure() << "differs from " << path << " by up to " << largest;
    return testing::AssertionSuccess();
}
