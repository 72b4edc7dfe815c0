#include "Lintel/Controls/StyledPopUpButton.h"

#include "AppKit/MenuDriver.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSWindow.h"
#include "Foundation/Bundle.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using CoreGraphics::CGRect;

// A styled pop-up's menu of 20 items opened on the X server: its entries gathered, laid out and
// measured, its window shown and drawn once, then closed by an Escape already waiting in the
// queue. Needs a display (run it under xvfb-run). Without a window manager SDL hands the keyboard
// to each menu window and back, and each handover costs several round trips to the X server: for
// the figure a desktop sees, run a window manager on the display too.
void openingAMenuOfTwentyItems(benchmark::State& state)
{
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(ZENTROPE_APP_BUNDLE_DIR));
    const auto application = AppKit::NSApplication::shared();
    application->finishLaunching();
    if (!AppKit::MenuDriver::current()) {
        state.SkipWithError("no display to open menus on: run under xvfb-run");
        return;
    }
    const auto window = std::make_shared<AppKit::NSWindow>(CGRect{{200, 300}, {260, 120}}, AppKit::NSWindowStyleMask::titled);
    window->setContentView(std::make_shared<AppKit::NSView>(CGRect{{}, {260, 120}}));
    const auto popUp = Lintel::StyledPopUpButton::make(CGRect{{20, 40}, {160, 24}}, false, std::nullopt);
    const auto menu = std::make_shared<AppKit::NSMenu>();
    for (int item = 1; item <= 20; ++item)
        menu->addItem(std::make_shared<AppKit::NSMenuItem>("Preset " + std::to_string(item), std::nullopt, ""));
    popUp->setMenu(menu);
    popUp->selectItem(9L);
    window->contentView()->addSubview(popUp);
    window->makeKeyAndOrderFront();
    const AppKit::NSEvent escape = AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, 0, 0, "\x1b", false);
    for (auto _ : state) {
        application->postEvent(escape, false);
        popUp->popUpMenu();
    }
    window->orderOut();
}
BENCHMARK(openingAMenuOfTwentyItems)->Unit(benchmark::kMillisecond);

} // namespace
