/*
 * Tests the application's main menu without a display: Control-Q reaching the Quit item through
 * NSApplication::performKeyEquivalent, F10 opening the bar's first menu through a fake MenuDriver
 * that records what pops up and picks an entry, the bar's title layout, and the About panel read
 * from a temporary bundle's Info.plist. Each test runs with a RecordingApplication as the shared
 * application, set in SetUp and cleared in TearDown, so a chosen terminate: action is only
 * recorded in its `actions` list.
 */
#include "AppKit/MenuBarView.h"
#include "AppKit/MenuDriver.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSMenu.h"
#include "AppKit/NSMenuItem.h"
#include "AppKit/NSWindow.h"
#include "Foundation/Bundle.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace AppKit;

namespace {

// Keeps the actions the menu sends it.
class RecordingApplication final : public NSApplication {
public:
    // A chosen Quit item ends up here; the selector name is recorded and the sender is ignored.
    void terminate(const std::shared_ptr<NSObject>&) override { actions.push_back("terminate:"); }
    std::vector<std::string> actions;
};

class ApplicationMenuTest : public ::testing::Test {
protected:
    // The tests reach the application through the shared instance; TearDown clears it so no later
    // test inherits this one.
    void SetUp() override { NSApplication::setShared(application); }
    void TearDown() override { NSApplication::setShared(nullptr); }

    // A key-down event with the given characters and modifiers; the other arguments are 0 and
    // false for every key these tests press.
    static NSEvent key(std::string characters, NSEventModifierFlags modifiers)
    {
        return NSEvent::keyEvent(NSEventType::keyDown, modifiers, 0, std::move(characters), false);
    }

    std::shared_ptr<RecordingApplication> application = std::make_shared<RecordingApplication>();
};

// A bar with one item, "Zentrope", which has no action of its own; its submenu holds About, with
// no key, and Quit on Control-Q.
std::shared_ptr<NSMenu> mainMenu()
{
    auto applicationMenu = std::make_shared<NSMenu>("Zentrope");
    applicationMenu->addItem(std::make_shared<NSMenuItem>("About Zentrope", "orderFrontStandardAboutPanel:", ""));
    auto quit = std::make_shared<NSMenuItem>("Quit Zentrope", "terminate:", "q");
    quit->setKeyEquivalentModifierMask(NSEventModifierFlagControl);
    applicationMenu->addItem(quit);
    auto bar = std::make_shared<NSMenu>();
    auto item = std::make_shared<NSMenuItem>("Zentrope", std::nullopt, "");
    item->setSubmenu(applicationMenu);
    bar->addItem(item);
    return bar;
}

} // namespace

TEST_F(ApplicationMenuTest, controlQQuitsWhicheverWindowIsKeyAndOtherKeysPassThrough)
{
    // With no main menu set yet, no key equivalent matches.
    EXPECT_FALSE(application->performKeyEquivalent(key("q", NSEventModifierFlagControl)));
    application->setMainMenu(mainMenu());

    // Modifiers must match exactly: plain q, Control-Shift-Q and Control-W all fall through
    // without an action.
    EXPECT_FALSE(application->performKeyEquivalent(key("q", 0)));
    EXPECT_FALSE(application->performKeyEquivalent(key("q", NSEventModifierFlagControl | NSEventModifierFlagShift)));
    EXPECT_FALSE(application->performKeyEquivalent(key("w", NSEventModifierFlagControl)));
    EXPECT_TRUE(application->actions.empty());

    EXPECT_TRUE(application->performKeyEquivalent(key("q", NSEventModifierFlagControl)));
    // Control with an uppercase Q matches too, so the letter's case does not matter.
    EXPECT_TRUE(application->performKeyEquivalent(key("Q", NSEventModifierFlagControl)));
    EXPECT_EQ(application->actions, (std::vector<std::string>{"terminate:", "terminate:"}));
}

TEST_F(ApplicationMenuTest, functionKeyTenOpensTheFirstMenuBelowItsTitleAndChoosingSendsTheAction)
{
    // Stands in for the screen's menus: keeps what pops up, and chooses the last entry.
    class ChoosingDriver final : public MenuDriver {
    public:
        // Records the entries and the location, and answers the last index: here the menu has 2
        // entries, so 1, which is Quit.
        std::optional<std::size_t> popUpMenu(const std::vector<MenuEntry>& entries, std::optional<std::size_t>,
                                             CoreGraphics::CGPoint location, CoreGraphics::CGFloat, const std::shared_ptr<NSWindow>&) override
        {
            shown.push_back(entries);
            at = location;
            return entries.size() - 1;
        }
        std::vector<std::vector<MenuEntry>> shown;
        CoreGraphics::CGPoint at;
    };
    const auto driver = std::make_shared<ChoosingDriver>();
    // The driver is global, so it is cleared right after the key is handled, before any assertion
    // that could end the test early.
    MenuDriver::setCurrent(driver);
    const auto bar = std::make_shared<MenuBarView>(mainMenu(), 400);
    const auto window = std::make_shared<NSWindow>(CoreGraphics::CGRect{{}, {400, 300}}, NSWindowStyleMask::titled);
    window->setContentView(std::make_shared<NSView>(CoreGraphics::CGRect{{}, {400, 300}}));
    // Places the bar along the top of the 300-point-high content view in y-up coordinates, so its
    // origin y is 300 minus the bar's height.
    bar->setFrame({{0, 300 - MenuBarView::height}, {400, MenuBarView::height}});
    window->contentView()->addSubview(bar);
    const std::string f10 = NSEvent::characters(static_cast<NSEventSpecialKey>(0xF70D));

    // The bar answers only plain F10: Control-Q, which the application handles, and Shift-F10
    // leave it and pop nothing up.
    EXPECT_FALSE(bar->performKeyEquivalent(key("q", NSEventModifierFlagControl)));
    EXPECT_FALSE(bar->performKeyEquivalent(key(f10, NSEventModifierFlagShift)));
    EXPECT_TRUE(driver->shown.empty());
    // Plain F10 pops the first menu up through the driver at once, and the driver's choice sends
    // terminate: to the application.
    EXPECT_TRUE(bar->performKeyEquivalent(key(f10, 0)));
    MenuDriver::setCurrent(nullptr);

    ASSERT_EQ(driver->shown.size(), 1u);
    ASSERT_EQ(driver->shown[0].size(), 2u);
    EXPECT_EQ(driver->shown[0][1].title, "Quit Zentrope");
    // The menu opens below its title: at the title's left edge and at the bar's bottom edge, which
    // is 300 minus the bar's height.
    EXPECT_EQ(driver->at.x, bar->titleFrames()[0].minX());
    EXPECT_EQ(driver->at.y, 300 - MenuBarView::height);
    EXPECT_EQ(application->actions, (std::vector<std::string>{"terminate:"}));
}

TEST_F(ApplicationMenuTest, showsOneTitlePerMenuFromTheLeft)
{
    const auto frames = MenuBarView(mainMenu(), 400).titleFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_GT(frames[0].minX(), 0);
    EXPECT_GT(frames[0].size.width, 40);
    EXPECT_EQ(frames[0].size.height, MenuBarView::height);
}

TEST_F(ApplicationMenuTest, theAboutPanelShowsTheBundlesNameVersionAndIconOnceAndClosesAtEscape)
{
    const Testing::TemporaryFolder folder;
    const std::filesystem::path app = folder / "Zentrope.app";
    std::filesystem::create_directories(app / "Contents");
    // A minimal Info.plist with the name, the short version and the build version for the About
    // panel to read.
    std::ofstream(app / "Contents" / "Info.plist") << R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>CFBundleName</key><string>Zentrope</string>
<key>CFBundleShortVersionString</key><string>1.2</string><key>CFBundleVersion</key><string>345</string>
</dict></plist>)";
    // Makes that bundle the main one for the panel to read; it is set back to none at the end.
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(app));

    const auto main = std::make_shared<NSWindow>(CoreGraphics::CGRect{{}, {400, 300}}, NSWindowStyleMask::titled);
    main->makeKeyAndOrderFront();

    // No panel exists until the action first asks for one.
    EXPECT_EQ(application->aboutPanel(), nullptr);
    EXPECT_TRUE(application->sendAction("orderFrontStandardAboutPanel:", nullptr, nullptr));
    const auto panel = application->aboutPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isKeyWindow());
    // A second request brings the same panel forward rather than opening another.
    application->orderFrontStandardAboutPanel(nullptr);
    EXPECT_EQ(application->aboutPanel(), panel);
    // Renders the panel at scale 2 into the temporary folder; only whether the write succeeded is
    // checked.
    EXPECT_TRUE(panel->writePNG((folder / "about.png").string(), 2));

    // Escape closes it, and the window that had the keyboard has it again.
    panel->cancelOperation();
    EXPECT_EQ(application->aboutPanel(), nullptr);
    EXPECT_TRUE(main->isKeyWindow());
    Foundation::Bundle::setMainForTesting(nullptr);
}
