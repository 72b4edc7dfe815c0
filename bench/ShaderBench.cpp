#include "TesselShaders/MetalShaderRenderer.h"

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
BENCHMARK(welcomeTitleFrameAt2x)->ArgName("threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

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

} // namespace
