// The hosted dials on the main thread: one drag step of a knob in a row of dials, from the mouse
// event through the parameter and the main queue to the refreshed and laid-out hierarchy; a
// fresh build and layout of a full editor's worth of dials; and drawing such a row at 2x.
#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonDialsCore/DialLabel.h"
#include "Festoon/FestoonDialsCore/KnobControl.h"

#include "SwiftUI/HStack.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/ZStack.h"
#include "SwiftUI/testing/HostingTester.h"

#include "AppKit/NSGraphicsContext.h"
#include "CoreGraphics/CGBitmapContext.h"

#include <benchmark/benchmark.h>

using namespace Festoon;
using namespace SwiftUI;

namespace {

// A dial as the kit builds one, with frames that are texts rather than pictures, so that no
// bundle is needed.
struct TextDial {
    std::shared_ptr<AudioParameter> param;

    View body() const
    {
        const auto bound = Binding<std::shared_ptr<AudioParameter>>::constant(param);
        const LabelDisplayOptions options{Color::white(), 14, 14, 14, true, true, 50, FestoonFont::dosisMedium, std::nullopt};
        return ZStack({KnobControl(bound, 6, 0.005f, 51,
                                   [](int index) { return Text(std::to_string(index)).frame(56, 64).offset(0, -16); }),
                       View(DialLabel(bound, Color::white(), options, FestoonFont::dosisMedium, nullptr, [] {})).offset(0, 40)});
    }
};

std::vector<std::shared_ptr<AudioParameter>> parameters(int count)
{
    std::vector<std::shared_ptr<AudioParameter>> list;
    for (int index = 0; index < count; ++index)
        list.push_back(std::make_shared<AudioParameter>(index, std::to_string(index), "Level", AudioToolbox::kAudioUnitParameterUnit_Decibels,
                                                        ClosedRange<float>{-60, 0}, -30, AudioParameter::ValueIncrement::linear(),
                                                        std::nullopt, std::nullopt));
    return list;
}

View dialRow(const std::vector<std::shared_ptr<AudioParameter>>& list)
{
    std::vector<View> dials;
    for (const auto& param : list)
        dials.push_back(TextDial{param});
    return HStack(VerticalAlignment::center, 16, std::move(dials));
}

void DialsDragStep(benchmark::State& state)
{
    HostingTester tester(dialRow(parameters(6)), {600, 200});
    const CGPoint knob = tester.findText("26")->center();
    tester.press(knob);
    tester.moveTo({knob.x, knob.y - 10});
    double y = knob.y - 10;
    double step = -1;
    for (auto _ : state) {
        if (y < knob.y - 60 || y > knob.y - 5)
            step = -step;
        y += step;
        tester.moveTo({knob.x, y});
    }
    tester.release({knob.x, y});
}
BENCHMARK(DialsDragStep)->Unit(benchmark::kMicrosecond);

void DialsBuildAndLayoutSixteen(benchmark::State& state)
{
    const auto list = parameters(16);
    NSHostingView host(dialRow(list));
    host.setFrame({{}, {1300, 200}});
    for (auto _ : state) {
        host.setRootView(dialRow(list));
        host.layoutSubtreeIfNeeded();
    }
}
BENCHMARK(DialsBuildAndLayoutSixteen)->Unit(benchmark::kMicrosecond);

void DialsDrawRowAt2x(benchmark::State& state)
{
    HostingTester tester(dialRow(parameters(6)), {600, 200});
    const auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(CGSize{600, 200}, 2);
    for (auto _ : state) {
        AppKit::NSGraphicsContext::saveGraphicsState();
        AppKit::NSGraphicsContext::setCurrent(std::make_shared<AppKit::NSGraphicsContext>(bitmap, true));
        tester.host().draw();
        AppKit::NSGraphicsContext::restoreGraphicsState();
    }
}
BENCHMARK(DialsDrawRowAt2x)->Unit(benchmark::kMicrosecond);

} // namespace
