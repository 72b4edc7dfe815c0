#pragma once

#include "Lintel/Styles/tests/support/BuiltApplication.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/EventLoopInput.h"
#include "AppKit/testing/WindowTester.h"
#include "AppKit/testing/XDisplayTester.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Lintel::test {

// Controls with the library's looks in a titled window on the X server (Xvfb in CI), worked with
// real input through xdotool; skipped, saying why, without a server. A test's SetUp runs this
// one's, puts its controls into the window's flipped content view and then shows the window.
class ControlsOnScreen : public ::testing::Test {
protected:
    ControlsOnScreen(std::string title, CoreGraphics::CGSize contentSize) : title(std::move(title)), contentSize(contentSize) {}

    void SetUp() override
    {
        if (!xserver.isAvailable())
            GTEST_SKIP() << xserver.unavailableReason();
        useBuiltApplicationAsMainBundle();
        AppKit::NSApplication::shared()->finishLaunching();
        window = std::make_shared<AppKit::NSWindow>(CoreGraphics::CGRect{{200, 300}, contentSize}, AppKit::NSWindowStyleMask::titled);
        window->setTitle(title);
        window->setContentView(std::make_shared<AppKit::FlippedView>());
    }
    void TearDown() override
    {
        if (window)
            window->close();
    }

    // Makes the window key and shows it; whether the server shows it within 5 seconds.
    bool show()
    {
        window->makeKeyAndOrderFront();
        const auto found = xserver.waitForWindow(title, 30);
        if (found)
            xWindow = *found;
        return found.has_value();
    }
    // xdotool's pointer move to a point of the view's space.
    std::vector<std::string> pointerTo(const AppKit::NSView& view, CoreGraphics::CGPoint point) const
    {
        const CoreGraphics::CGPoint inWindow = view.convert(CoreGraphics::CGRect{point, {}}, nullptr).origin;
        const auto geometry = xserver.geometry(xWindow);
        return {"mousemove", std::to_string(geometry.x + int(inWindow.x)), std::to_string(geometry.y + int(contentSize.height - inWindow.y))};
    }

    AppKit::XDisplayTester xserver;
    std::shared_ptr<AppKit::NSWindow> window;
    unsigned long xWindow = 0;

private:
    std::string title;
    CoreGraphics::CGSize contentSize;
};

} // namespace Lintel::test
