/*
 * Benchmarks redrawing one window of styled controls at 2x. The controls are built and placed once
 * and the tester is settled. After that, each timed iteration only draws the whole window content
 * into the same bitmap context.
 */
#include "Lintel/Controls/StyledButton.h"
#include "Lintel/Controls/StyledCheckBox.h"
#include "Lintel/Controls/StyledPopUpButton.h"
#include "Lintel/Controls/StyledSegmentedControl.h"
#include "Lintel/Controls/TesselPushButton.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/testing/WindowTester.h"
#include "CoreGraphics/CGBitmapContext.h"
#include "Foundation/Bundle.h"

#include <benchmark/benchmark.h>

namespace {

using CoreGraphics::CGRect;

// A window of 30 styled controls at 2x, six kinds in five rows, every one of them drawn: its
// bezel image stretched between its caps, its title, and the focus ring of the one that has the
// keyboard.
void thirtyStyledControlsAt2x(benchmark::State& state)
{
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(ZENTROPE_APP_BUNDLE_DIR));
    AppKit::WindowTester tester({900, 200}, 2);
    // One menu is shared by the pop-ups of all five rows.
    auto menu = std::make_shared<AppKit::NSMenu>();
    for (const char* title : {"Name", "Date", "Size"})
        menu->addItem(std::make_shared<AppKit::NSMenuItem>(title, std::nullopt, ""));
    for (int row = 0; row < 5; ++row) {
        // Rows start 36 points apart and controls are 24 tall, so row 4 sits at y 154 and ends at
        // 178, inside the window's height of 200.
        const double y = 10 + row * 36;
        // Captures y by reference, so each row's lambda places its views at that row's height. The
        // frame set here replaces the empty one each control is made with.
        const auto add = [&](std::shared_ptr<AppKit::NSView> view, double x, double width) {
            view->setFrame({{x, y}, {width, 24}});
            tester.content().addSubview(std::move(view));
        };
        auto button = AppKit::make<Lintel::StyledButton>(CGRect{});
        button->setTitle("Apply");
        add(button, 10, 100);
        auto toggle = AppKit::make<Lintel::StyledButton>(CGRect{});
        toggle->setTitle("Solo");
        toggle->setButtonType(AppKit::NSButtonType::toggle);
        // Odd rows start on, so rows 1 and 3 draw the on state and the others draw the off one.
        toggle->setState(row % 2 ? AppKit::NSControlStateValueOn : AppKit::NSControlStateValueOff);
        add(toggle, 120, 100);
        auto box = AppKit::make<Lintel::StyledCheckBox>(CGRect{});
        box->setTitle("Loop playback");
        box->setBordered(false);
        add(box, 230, 130);
        auto push = Lintel::TesselPushButton::make(CGRect{}, std::nullopt, std::nullopt);
        push->setTitle("Render");
        add(push, 370, 110);
        auto popUp = Lintel::StyledPopUpButton::make(CGRect{}, false, std::nullopt);
        popUp->setMenu(menu);
        popUp->setLabel("Sort");
        add(popUp, 490, 160);
        auto segments = AppKit::make<Lintel::StyledSegmentedControl>(CGRect{});
        segments->setSegmentCount(3);
        for (long index = 0; index < 3; ++index)
            segments->setLabel("Tab", index);
        // Rows 0 to 4 select segments 0, 1, 2, 0 and 1.
        segments->setSelectedSegment(row % 3);
        segments->setHideSelection(false);
        add(segments, 660, 220);
        // Only the first row's button takes the keyboard, so one focus ring is drawn.
        if (row == 0)
            tester.window().makeFirstResponder(button);
    }
    auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(CoreGraphics::CGSize{900, 200}, 2);
    const auto context = std::make_shared<AppKit::NSGraphicsContext>(bitmap, false);
    // Settled before the loop, so whatever settling does is not timed.
    tester.settle();
    for (auto _ : state)
        tester.window().displayContent(context);
    benchmark::DoNotOptimize(bitmap.get());
}
BENCHMARK(thirtyStyledControlsAt2x)->Unit(benchmark::kMillisecond);

} // namespace
