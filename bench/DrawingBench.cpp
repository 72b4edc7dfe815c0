#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSString.h"

#include "CoreGraphics/CGBitmapContext.h"

#include <benchmark/benchmark.h>

using namespace CoreGraphics;
using namespace AppKit;

namespace {

// A 72 x 82 point knob frame at 1x and 2x, as the large dials draw 51 of.
std::shared_ptr<NSImage> knobFrame(NSEdgeInsets capInsets)
{
    const auto paint = [](CGFloat scale) {
        CGBitmapContext bitmap({72, 82}, scale);
        bitmap.setFillColor({0.3, 0.3, 0.35, 1});
        bitmap.fillEllipse({{4, 8}, {64, 64}});
        return bitmap.makeImage("knobs/chaos-dial-large-grey_26");
    };
    return std::make_shared<NSImage>("knobs/chaos-dial-large-grey_26", CGSize{72, 82}, false, capInsets, paint(1), paint(2));
}

// Draws the image into a window-sized bitmap through the current graphics context.
void drawImage(benchmark::State& state, const std::shared_ptr<NSImage>& image, CGRect rect, CGFloat scale = 2)
{
    auto bitmap = std::make_shared<CGBitmapContext>(CGSize{738, 512}, scale);
    NSGraphicsContext::setCurrent(std::make_shared<NSGraphicsContext>(bitmap, true));
    for (auto _ : state)
        image->draw(rect);
    NSGraphicsContext::setCurrent(nullptr);
}

void knobFrameAt2x(benchmark::State& state) { drawImage(state, knobFrame({}), {{100, 100}, {72, 82}}); }
BENCHMARK(knobFrameAt2x);

// The editor in a host window half its size: every picture is shrunk, which needs the slower filter.
void knobFrameShrunkToHalfAt1x(benchmark::State& state) { drawImage(state, knobFrame({}), {{100, 100}, {36, 41}}, 1); }
BENCHMARK(knobFrameShrunkToHalfAt1x);

// A control background stretched through its cap insets: nine parts.
void stretchedNinePartImageAt2x(benchmark::State& state)
{
    drawImage(state, knobFrame({8, 8, 8, 8}), {{100, 100}, {160, 100}});
}
BENCHMARK(stretchedNinePartImageAt2x);

void measureLabelWithPango(benchmark::State& state)
{
    const NSStringAttributes attributes{NSFont::named("Dosis-Medium", 14), nullptr};
    const NSString label("OSC 1");
    for (auto _ : state)
        benchmark::DoNotOptimize(label.size(attributes));
}
BENCHMARK(measureLabelWithPango);

// A label at the bitmap's scale: glyph images from 2x; at 1x filled outlines, whose coverage is
// kept from the first drawing.
void drawLabelWithPango(benchmark::State& state)
{
    auto bitmap = std::make_shared<CGBitmapContext>(CGSize{738, 512}, static_cast<CGFloat>(state.range(0)));
    NSGraphicsContext::setCurrent(std::make_shared<NSGraphicsContext>(bitmap, true));
    const NSStringAttributes attributes{NSFont::named("Dosis-Medium", 14), std::make_shared<NSColor>(1, 1, 1, 1)};
    const NSString label("OSC 1");
    for (auto _ : state)
        label.draw({100, 100}, attributes);
    NSGraphicsContext::setCurrent(nullptr);
}
BENCHMARK(drawLabelWithPango)->ArgName("scale")->Arg(1)->Arg(2);

void fillRoundedRectangleAt2x(benchmark::State& state)
{
    CGBitmapContext bitmap({738, 512}, 2);
    CGMutablePath path;
    path.addRoundedRect({{100, 100}, {90, 20}}, 4, 4);
    bitmap.setFillColor({0.8, 0.6, 0.1, 1});
    for (auto _ : state) {
        bitmap.addPath(path);
        bitmap.fillPath();
    }
}
BENCHMARK(fillRoundedRectangleAt2x);

} // namespace
