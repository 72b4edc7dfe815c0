/*
 * Checks the recent-documents menu against a recording document controller and a temporary folder.
 * The fixture creates kept.zen and large.zen, notes gone.zen, large.zen and kept.zen as recent in
 * that order, and installs an icon provider; RecentDocumentsMenuDelegate then builds the menu each
 * time menuNeedsUpdate is called. The tests cover the items and their icons, opening through the
 * controller, clearing through the responder chain, and a declared Open Recent submenu filled at
 * every depth of a popped-up LTMenuItem menu. TearDown removes the shared controller and the icon
 * provider so later tests do not see them.
 */
#include "Lintel/Extensions/LTMenuItem.h"
#include "Lintel/Extensions/RecentDocumentsMenuDelegate.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSDocumentController.h"
#include "AppKit/NSWindow.h"
#include "AppKit/URLEffectiveIcon.h"
#include "AppKit/testing/ScriptedMenuDriver.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Lintel {
namespace {

using Foundation::URL;

// A document controller that records what it is asked to open.
struct RecordingController : AppKit::NSDocumentController {
    void openDocument(const URL& url, bool display, OpenCompletion completion) override
    {
        opened.push_back(url);
        displayed = display;
        // Reports success to any completion so the caller's opening path can finish.
        if (completion)
            completion(true);
    }
    std::vector<URL> opened;
    bool displayed = false;
};

std::shared_ptr<AppKit::NSImage> iconOfSides(std::initializer_list<CoreGraphics::CGFloat> sides)
{
    // Every icon has the same 32 by 32 size; only the sides of its representations differ.
    auto icon = std::make_shared<AppKit::NSImage>(CoreGraphics::CGSize{32, 32});
    for (const auto side : sides) {
        // A representation without bitmap data; only its size matters to the menu.
        auto representation = std::make_shared<AppKit::NSBitmapImageRep>(nullptr);
        representation->setSize({side, side});
        icon->addRepresentation(std::move(representation));
    }
    return icon;
}

// A folder with two documents, one of them deleted after it was opened, and icons by file name.
class RecentDocumentsMenu : public testing::Test {
protected:
    void SetUp() override
    {
        // Only these two files exist; gone.zen is noted as recent but never created.
        std::ofstream(folder / "kept.zen") << "x";
        std::ofstream(folder / "large.zen") << "x";
        controller = std::make_shared<RecordingController>();
        AppKit::NSDocumentController::setShared(controller);
        controller->noteNewRecentDocumentURL(URL::fileURLWithPath((folder / "gone.zen").string()));
        controller->noteNewRecentDocumentURL(URL::fileURLWithPath((folder / "large.zen").string()));
        // Noted last, kept.zen is listed first: the menu puts the most recently noted document at
        // the top.
        controller->noteNewRecentDocumentURL(URL::fileURLWithPath((folder / "kept.zen").string()));
        // kept.zen gets 16, 32 and 128 point representations; every other file gets only 512.
        AppKit::setEffectiveIconProvider([](const URL& url) {
            return url.lastPathComponent() == "kept.zen" ? iconOfSides({16, 32, 128}) : iconOfSides({512});
        });
    }
    void TearDown() override
    {
        AppKit::setEffectiveIconProvider(nullptr);
        AppKit::NSDocumentController::setShared(nullptr);
    }

    std::vector<std::string> titles() const
    {
        std::vector<std::string> result;
        for (const auto& item : menu->items())
            result.push_back(item->isSeparatorItem() ? "-" : item->title());
        return result;
    }

    const Testing::TemporaryFolder folder;
    std::shared_ptr<RecordingController> controller;
    std::shared_ptr<RecentDocumentsMenuDelegate> delegate = std::make_shared<RecentDocumentsMenuDelegate>();
    std::shared_ptr<AppKit::NSMenu> menu = std::make_shared<AppKit::NSMenu>();
};

TEST_F(RecentDocumentsMenu, listsExistingDocumentsWithSmallIconsThenTheClearItem)
{
    delegate->menuNeedsUpdate(*menu);
    // gone.zen is left out because its file does not exist, though it stays among the controller's
    // three recent URLs.
    ASSERT_EQ(titles(), (std::vector<std::string>{"kept.zen", "large.zen", "-", "Clear Recent Documents"}));
    const auto& kept = menu->items()[0];
    // Document items target the delegate directly; the clear item below has no target.
    EXPECT_EQ(kept->target(), delegate);
    EXPECT_EQ(kept->action(), "openRecentDocument:");
    EXPECT_EQ(std::any_cast<URL>(kept->representedObject()).lastPathComponent(), "kept.zen");
    ASSERT_EQ(kept->image()->representations().size(), 1u);
    // Of kept.zen's three representations only the 16 point one is kept.
    EXPECT_EQ(kept->image()->representations()[0]->size().width, 16);
    ASSERT_NE(menu->items()[1]->image(), nullptr);
    // large.zen still gets an image, but its lone 512 point representation is dropped, leaving
    // none.
    EXPECT_TRUE(menu->items()[1]->image()->representations().empty());
    const auto& clear = menu->items()[3];
    EXPECT_EQ(clear->action(), "clearRecentDocuments:");
    EXPECT_EQ(clear->target(), nullptr);
    EXPECT_EQ(controller->recentDocumentURLs().size(), 3u);
}

TEST_F(RecentDocumentsMenu, choosingADocumentOpensItThroughTheController)
{
    delegate->menuNeedsUpdate(*menu);
    const auto& kept = menu->items()[0];
    // Passing the item as sender lets the delegate read the URL from its represented object.
    AppKit::NSApplication::shared()->sendAction(*kept->action(), kept->target(), kept);
    ASSERT_EQ(controller->opened.size(), 1u);
    EXPECT_EQ(controller->opened[0].lastPathComponent(), "kept.zen");
    EXPECT_TRUE(controller->displayed);

    // An item with no URL as represented object opens nothing.
    delegate->openRecentDocument(std::make_shared<AppKit::NSMenuItem>("no URL", std::nullopt, ""));
    EXPECT_EQ(controller->opened.size(), 1u);
}

TEST_F(RecentDocumentsMenu, clearingThroughTheResponderChainEmptiesTheNextMenu)
{
    delegate->menuNeedsUpdate(*menu);
    const auto& clear = menu->items().back();
    // With no key window and no target, the clear action must be taken further along the responder
    // chain; sendAction returning true shows that it was.
    AppKit::NSApplication::shared()->setKeyWindow(nullptr);
    EXPECT_TRUE(AppKit::NSApplication::shared()->sendAction(*clear->action(), clear->target(), clear));
    delegate->menuNeedsUpdate(*menu);
    // After clearing, only the separator and the clear item remain.
    EXPECT_EQ(titles(), (std::vector<std::string>{"-", "Clear Recent Documents"}));
}

// The titles of a menu's entries as the user sees them, submenus in brackets.
std::string shownTitles(const std::vector<AppKit::MenuEntry>& entries)
{
    std::string shown;
    for (const auto& entry : entries) {
        // Entries are joined by a comma and a space, with separators shown as "-".
        shown += (shown.empty() ? "" : ", ") + (entry.kind == AppKit::MenuEntry::Kind::separator ? "-" : entry.title);
        if (entry.kind == AppKit::MenuEntry::Kind::submenu)
            shown += " [" + shownTitles(entry.submenu) + "]";
    }
    return shown;
}

TEST_F(RecentDocumentsMenu, aDeclaredOpenRecentSubmenuShowsTheDocumentsAtAnyDepthAndOpensTheOneChosen)
{
    const auto documents = std::make_shared<RecentDocumentsMenuDelegate>();
    // Both Open Recent items share one delegate; the second is nested inside More.
    const auto openRecent = [&] { return LTMenuItem{.title = "Open Recent", .menuType = LTMenuType::recentDocuments(documents)}; };
    const auto menu = LTMenuItem::menu({LTMenuItem{.title = "New", .menuType = LTMenuType::standard()}, openRecent(),
                                        LTMenuItem{.title = "More", .menuType = LTMenuType::standard(), .submenu = std::vector{openRecent()}}});
    const auto window = std::make_shared<AppKit::NSWindow>(CoreGraphics::CGRect{{0, 0}, {300, 200}});
    window->setContentView(std::make_shared<AppKit::NSView>());
    const auto driver = std::make_shared<AppKit::ScriptedMenuDriver>();
    AppKit::MenuDriver::setCurrent(driver);
    // Entries numbered depth first: New 0, Open Recent 1 with kept.zen 2.
    driver->answer = 2;
    // The driver records every entry shown and answers with entry 2, which opens kept.zen.
    menu->popUp(nullptr, {}, window->contentView());
    // Resetting the driver keeps it from answering menus shown in later tests.
    AppKit::MenuDriver::setCurrent(nullptr);

    const std::string recent = "kept.zen, large.zen, -, Clear Recent Documents";
    EXPECT_EQ(shownTitles(driver->shown), "New, Open Recent [" + recent + "], More [Open Recent [" + recent + "]]");
    ASSERT_EQ(controller->opened.size(), 1u);
    EXPECT_EQ(controller->opened[0].lastPathComponent(), "kept.zen");
}

} // namespace
} // namespace Lintel
