#include "Lintel/Styles/tests/support/BuiltApplication.h"
#include "Lintel/Tables/StyledOutlineView.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSMenuItem.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSTableColumn.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/EventLoopInput.h"
#include "AppKit/testing/WindowTester.h"
#include "AppKit/testing/XDisplayTester.h"
#include "CoreGraphics/CGBitmapContext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Lintel {
namespace {

using AppKit::NSOutlineViewItem;
using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

constexpr CoreGraphics::CGSize contentSize{200, 144};

// A bar across the row, its shade by the row's number, so that every scroll shows on screen.
class ShadedCell final : public AppKit::NSView {
public:
    explicit ShadedCell(int row) : shade(0.2 + 0.6 * (row % 7) / 6.0) {}
    void drawRect(CGRect) override
    {
        auto& context = AppKit::NSGraphicsContext::current()->cgContext();
        context.setFillColor({shade, 0.4, 1 - shade, 1});
        context.fill(bounds().insetBy(4, 3));
    }

private:
    CGFloat shade;
};

// Forty presets in a row, each answering its context menu with "Rename" and "Delete", whose
// actions note the item's title and the outline's clicked row.
class Presets final : public AppKit::NSObject,
                      public AppKit::NSOutlineViewDataSource,
                      public AppKit::NSTableViewDelegate,
                      public StyledOutlineViewDelegate {
public:
    inline static const AppKit::Selector chosen = "presetMenuChosen:";

    int numberOfChildrenOfItem(const NSOutlineViewItem& item) override { return item ? 0 : static_cast<int>(items.size()); }
    NSOutlineViewItem child(int index, const NSOutlineViewItem&) override { return items.at(static_cast<std::size_t>(index)); }
    bool isItemExpandable(const NSOutlineViewItem&) override { return false; }
    std::shared_ptr<AppKit::NSView> viewForTableColumn(AppKit::NSTableView&, AppKit::NSTableColumn&, int row) override
    {
        return std::make_shared<ShadedCell>(row);
    }
    std::shared_ptr<AppKit::NSMenu> menuForItem(StyledOutlineView& outlineView, const NSOutlineViewItem&) override
    {
        outline = &outlineView;
        auto menu = std::make_shared<AppKit::NSMenu>();
        for (const char* title : {"Rename", "Delete"}) {
            auto item = std::make_shared<AppKit::NSMenuItem>(title, chosen, "");
            item->setTarget(self.lock());
            menu->addItem(item);
        }
        return menu;
    }
    bool tryToPerform(const AppKit::Selector& selector, const std::shared_ptr<AppKit::NSObject>& sender) override
    {
        if (selector != chosen)
            return NSObject::tryToPerform(selector, sender);
        if (const auto* item = dynamic_cast<const AppKit::NSMenuItem*>(sender.get()))
            actions.push_back(item->title() + " row " + std::to_string(outline->clickedRow()));
        return true;
    }

    std::vector<std::shared_ptr<int>> items = std::vector<std::shared_ptr<int>>(40);
    std::vector<std::string> actions;
    StyledOutlineView* outline = nullptr;
    std::weak_ptr<Presets> self; // the menu items' target

    Presets()
    {
        for (auto& item : items)
            item = std::make_shared<int>(0);
    }
};

// The outline of presets in a scroll view filling a window on the X server, run through the
// application's own event loop and worked by xdotool as a person would.
class OutlineOnScreen : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!xserver.isAvailable())
            GTEST_SKIP() << xserver.unavailableReason();
        useBuiltApplicationAsMainBundle();
        // The scale is read once, as the display connects.
        setenv("ZENTROPE_SCALE", std::to_string(GetParam()).c_str(), 1);
        AppKit::NSApplication::shared()->finishLaunching();
        window = std::make_shared<AppKit::NSWindow>(CGRect{{200, 300}, contentSize}, AppKit::NSWindowStyleMask::titled);
        window->setTitle("Outline test");
        window->setContentView(std::make_shared<AppKit::FlippedView>());
        outline->addTableColumn(std::make_shared<AppKit::NSTableColumn>("name"));
        outline->tableColumns()[0]->setWidth(contentSize.width);
        outline->setHeaderView(nullptr);
        presets->self = presets;
        outline->setDataSource(presets);
        outline->setDelegate(presets);
        scrollView->setDocumentView(outline);
        window->contentView()->addSubview(scrollView);
        window->makeKeyAndOrderFront();
        const auto found = xserver.waitForWindow("Outline test", 30);
        ASSERT_TRUE(found);
        xWindow = *found;
        ASSERT_TRUE(AppKit::runEventLoopUntil([this] { return !window->viewsNeedDisplay(); }, 30));
    }
    // The next case connects afresh, at its own scale.
    void TearDown() override { AppKit::NSApplication::setShared(nullptr); }

    // A point of the window's content (from its top left), as a screen pixel for xdotool.
    std::vector<std::string> at(CGPoint point) const
    {
        const auto geometry = xserver.geometry(xWindow);
        return {"mousemove", std::to_string(geometry.x + int(point.x * GetParam())), std::to_string(geometry.y + int(point.y * GetParam()))};
    }
    CGFloat shownFrom() const { return scrollView->contentView()->bounds().origin.y; }
    // Whether the window on screen shows what it draws offscreen now.
    bool screenMatchesOffscreen() const
    {
        CoreGraphics::CGBitmapContext offscreen(contentSize, GetParam());
        window->displayContent(std::make_shared<AppKit::NSGraphicsContext>(
            std::shared_ptr<CoreGraphics::CGContext>(&offscreen, [](auto*) {}), false));
        const auto geometry = xserver.geometry(xWindow);
        return AppKit::differingShare(xserver.pixels(xWindow), geometry.width, geometry.height, offscreen, 2) < 0.001;
    }

    AppKit::XDisplayTester xserver;
    std::shared_ptr<AppKit::NSWindow> window;
    std::shared_ptr<Presets> presets = std::make_shared<Presets>();
    std::shared_ptr<StyledOutlineView> outline = AppKit::make<StyledOutlineView>(CGRect{});
    std::shared_ptr<AppKit::NSScrollView> scrollView = std::make_shared<AppKit::NSScrollView>(CGRect{{}, contentSize});
    unsigned long xWindow = 0;
};

TEST_P(OutlineOnScreen, theWheelScrollsTheRowsByLinesAndTheWindowShowsThem)
{
    auto input = at({100, 70});
    input.insert(input.end(), {"click", "--repeat", "3", "--delay", "50", "5"});
    ASSERT_TRUE(AppKit::xdotoolWhileRunning(input, [this] { return shownFrom() == 30; })) << "three lines down: " << shownFrom();
    EXPECT_TRUE(AppKit::runEventLoopUntil([this] { return screenMatchesOffscreen(); }, 30)) << "the scrolled rows show on screen";
    EXPECT_EQ(outline->rowViewAtRow(0, false), nullptr) << "the first row went out of sight";

    ASSERT_TRUE(AppKit::xdotoolWhileRunning({"click", "4"}, [this] { return shownFrom() == 20; })) << "a line up: " << shownFrom();
}

TEST_P(OutlineOnScreen, aRightClickOnARowShowsItsMenuOnScreenAndTheChoiceActsOnThatRow)
{
    auto click = at({100, outline->rectOfRow(2).midY()});
    click.insert(click.end(), {"click", "3"});
    const bool chosen = AppKit::whileRunning([click] {
        // A connection of its own: the test's is not for two threads at once.
        const AppKit::XDisplayTester watcher;
        const bool sent = AppKit::xdotool(click) && watcher.waitForWindowsWithKeyboard(2, 30)
                          && AppKit::xdotool({"key", "--delay", "60", "Down", "Down", "Return"});
        // A menu left open would hold the event loop for ever: Escape closes it, so that the test
        // fails on the choice instead.
        if (!watcher.waitForWindows(1, 30)) {
            EXPECT_TRUE(watcher.escapeUntilWindows(1, 10)) << "Escape did not close the menu";
        }
        return sent;
    }, [this] { return !presets->actions.empty(); });
    EXPECT_TRUE(chosen) << "the menu did not show with the keyboard, or its choice did nothing";
    EXPECT_EQ(presets->actions, (std::vector<std::string>{"Delete row 2"}));
    EXPECT_EQ(xserver.windows().size(), 1U) << "the menu's window is gone";
}

INSTANTIATE_TEST_SUITE_P(Scales, OutlineOnScreen, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "at" + std::to_string(info.param) + "x"; });

} // namespace
} // namespace Lintel
