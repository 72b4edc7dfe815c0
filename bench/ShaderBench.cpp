#include "TesselShaders/MetalShaderRenderer.h"
#include "Zentrope/ZentropeApp.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSWindow.h"

#include "CoreGraphics/CGBitmapContext.h"
#include "CoreGraphics/CGColorSpace.h"
#include "Foundation/Bundle.h"
#include "MetalKit/MTKView.h"
#include "MetalKit/TextureImage.h"

#include "Foundation/RunLoop.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

// The welcome window's title block, 400 x 300 points, in a window at 2x: 800 x 600 pixels.
struct WelcomeTitle {
    explicit WelcomeTitle(int rasterThreads)
    {
        Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(ZENTROPE_APP_BUNDLE_DIR));
        device->setRasterThreadCount(rasterThreads);
        view->setPaused(true);
        view->setColorPixelFormat(Metal::MTLPixelFormat::rgba16Float);
        view->setColorspace(CoreGraphics::CGColorSpace::extendedLinearSRGB);
        view->layer().setContentsScale(2);
        view->setFrame({{0, 0}, {400, 300}});
        renderer = std::make_shared<TesselShaders::MetalShaderRenderer>(*view, "Main", "audioWaveformVertexShader",
                                                                        "audioWaveformFragmentShader");
        view->setDelegate(renderer);
    }
    std::shared_ptr<Metal::MTLDevice> device = std::make_shared<Metal::MTLDevice>();
    std::shared_ptr<MetalKit::MTKView> view = std::make_shared<MetalKit::MTKView>(CoreGraphics::CGRect{{0, 0}, {400, 300}}, device);
    std::shared_ptr<TesselShaders::MetalShaderRenderer> renderer;
};

// One frame as the view's clock draws it: encoded, shaded on `threads` rows at once, presented
// (converted to the window's 8-bit sRGB).
void welcomeTitleFrameAt2x(benchmark::State& state)
{
    WelcomeTitle title(int(state.range(0)));
    for (auto _ : state)
        title.view->draw();
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(welcomeTitleFrameAt2x)->ArgName("threads")->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The presenting part alone: 800 x 600 pixels of 16-bit floats to 8-bit sRGB.
void welcomeTitlePresentAt2x(benchmark::State& state)
{
    WelcomeTitle title(2);
    const auto texture = title.device->makeTexture({Metal::MTLPixelFormat::rgba16Float, 800, 600});
    for (auto _ : state)
        benchmark::DoNotOptimize(MetalKit::sRGBImage(*texture, CoreGraphics::CGColorSpace::extendedLinearSRGB, "frame"));
}
BENCHMARK(welcomeTitlePresentAt2x)->Unit(benchmark::kMillisecond);

double processCPUSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The title while its window is not key: paused, its clock stopped. One second of the main run
// loop; the counter is the share of one core the process used meanwhile.
void welcomeTitlePausedSecond(benchmark::State& state)
{
    WelcomeTitle title(2);
    title.view->setPaused(true);
    for (auto _ : state) {
        const double before = processCPUSeconds();
        Foundation::RunLoop::main().runFor(1.0);
        state.counters["core share"] = processCPUSeconds() - before;
    }
}
BENCHMARK(welcomeTitlePausedSecond)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same title running: its clock draws 60 frames a second.
void welcomeTitleRunningSecond(benchmark::State& state)
{
    WelcomeTitle title(2);
    title.view->setPaused(false);
    for (auto _ : state) {
        const double before = processCPUSeconds();
        const int framesBefore = title.view->presentedFrameCount();
        Foundation::RunLoop::main().runFor(1.0);
        state.counters["core share"] = processCPUSeconds() - before;
        state.counters["frames"] = title.view->presentedFrameCount() - framesBefore;
    }
}
BENCHMARK(welcomeTitleRunningSecond)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The welcome window's Metal view, wherever it lies in the window's views.
std::shared_ptr<MetalKit::MTKView> metalViewIn(const AppKit::NSView& view)
{
    for (const auto& subview : view.subviews()) {
        if (auto metal = std::dynamic_pointer_cast<MetalKit::MTKView>(subview))
            return metal;
        if (auto found = metalViewIn(*subview))
            return found;
    }
    return nullptr;
}

// One frame of the welcome window's title as the window on screen shows it, at the scale: the
// shader's frame (on the device's row threads), then the part of the window it marked drawn again
// into the window's pixels (the picture, and the title over it with its three shadows).
void welcomeWindowTitleFrame(benchmark::State& state)
{
    const CoreGraphics::CGFloat scale = CoreGraphics::CGFloat(state.range(0));
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(ZENTROPE_APP_BUNDLE_DIR));
    const Zentrope::ZentropeApp app;
    const auto window = app.body().makeWindow();
    window->setScreen(std::make_shared<AppKit::NSScreen>(CoreGraphics::CGRect{{0, 0}, {1920, 1200}},
                                                         CoreGraphics::CGRect{{0, 0}, {1920, 1200}}, scale));
    const auto metal = metalViewIn(*window->contentView());
    if (!metal) {
        state.SkipWithError("the welcome window has no Metal view");
        return;
    }
    metal->setPaused(true);
    const CoreGraphics::CGSize size = window->contentView()->frame().size;
    const auto backing = std::make_shared<CoreGraphics::CGBitmapContext>(size, scale);
    const auto context = std::make_shared<AppKit::NSGraphicsContext>(backing, false);
    const auto drawMarked = [&] {
        window->layoutIfNeeded();
        const CoreGraphics::CGRect area = window->dirtyRect().intersection({{}, size});
        window->setViewsNeedDisplay(false);
        window->displayContentAndChildWindows(context, area);
        benchmark::DoNotOptimize(backing->data());
    };
    drawMarked();
    for (auto _ : state) {
        metal->draw();
        drawMarked();
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    Foundation::Bundle::setMainForTesting(nullptr);
}
BENCHMARK(welcomeWindowTitleFrame)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
