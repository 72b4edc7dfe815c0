#include "AppKit/NSApplication.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/EventLoopInput.h"
#include "AppKit/testing/XDisplayTester.h"

#include "CoreGraphics/CGBitmapContext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

constexpr CGSize contentSize{240, 160};

// One colour over the whole view, and what reaches it.
class PlainView final : public NSView {
public:
    using NSView::NSView;

    bool isFlipped() const override { return true; }
    void drawRect(CGRect) override
    {
        NSGraphicsContext::current()->cgContext().setFillColor(colour);
        NSGraphicsContext::current()->cgContext().fill(bounds());
    }

    CoreGraphics::CGColor colour{0.9, 0.2, 0.1, 1};
};

// A window of the test's own process on the X server, run through the application's event loop
// and worked with xdotool.
class WindowOnScreen : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!xserver.isAvailable())
            GTEST_SKIP() << xserver.unavailableReason();
        setenv("ZENTROPE_SCALE", std::to_string(GetParam()).c_str(), 1);
        NSApplication::shared()->finishLaunching();
        window = std::make_shared<NSWindow>(CGRect{{200, 300}, contentSize}, NSWindowStyleMask::titled);
        window->setTitle("Window on screen test");
        view = std::make_shared<PlainView>();
        window->setContentView(view);
        window->makeKeyAndOrderFront();
        const auto found = xserver.waitForWindow("Window on screen test", 5);
        ASSERT_TRUE(found);
        xWindow = *found;
        ASSERT_TRUE(runEventLoopUntil([this] { return showsOffscreenRender(); }, 5)) << "the window is drawn";
    }

    // Whether the screen shows what an offscreen render of the window draws.
    bool showsOffscreenRender() const
    {
        const auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(contentSize, GetParam());
        window->displayContent(std::make_shared<NSGraphicsContext>(bitmap, false));
        const auto geometry = xserver.geometry(xWindow);
        return differingShare(xserver.pixels(xWindow), geometry.width, geometry.height, *bitmap, 2) < 0.001;
    }

    XDisplayTester xserver;
    std::shared_ptr<NSWindow> window;
    std::shared_ptr<PlainView> view;
    unsigned long xWindow = 0;
};

TEST_P(WindowOnScreen, drawnToAFileOrOffscreenStillShowsWhatChangedOnScreen)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("window-" + std::to_string(getpid()) + ".png");
    const auto change = [this](CoreGraphics::CGColor colour) {
        view->colour = colour;
        view->setNeedsDisplay(true);
    };
    change({0.1, 0.6, 0.2, 1});
    ASSERT_TRUE(window->writePNG(file.string(), GetParam()));
    std::filesystem::remove(file);
    EXPECT_TRUE(window->viewsNeedDisplay()) << "the screen has still to draw it";
    EXPECT_TRUE(runEventLoopUntil([this] { return showsOffscreenRender(); }, 5)) << "after a PNG";

    change({0.1, 0.3, 0.9, 1});
    const auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(contentSize, GetParam());
    window->displayContentAndChildWindows(std::make_shared<NSGraphicsContext>(bitmap, false));
    EXPECT_TRUE(runEventLoopUntil([this] { return showsOffscreenRender(); }, 5)) << "after an offscreen render";
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowOnScreen, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) { return "at" + std::to_string(info.param) + "x"; });

} // namespace
} // namespace AppKit
