/*
 * Tests for building AppKit menus from declarations: LTMenuItem values that produce menu items and
 * menus, equality of LTMenuType, and MenuStructure, which turns a menu-presentable value type into
 * items, alternates, submenus, separators and section headers. Shape supplies three cases with raw
 * values 1 to 3 and an alternate for the circle, and titles() flattens a menu into strings for
 * comparison.
 */
#include "Lintel/Extensions/LTMenuItem.h"
#include "Lintel/Extensions/MenuStructure.h"

#include "AppKit/NSApplication.h"

#include <gtest/gtest.h>

#include <array>

namespace Lintel {
namespace {

// Menu delegate that counts how often a menu asks to be updated; it also serves as a plain target.
struct Counter : AppKit::NSMenuDelegate {
    void menuNeedsUpdate(AppKit::NSMenu&) override { ++updates; }
    int updates = 0;
};

// A choice of three shapes; the circle has an Option-key alternate when asked to.
struct Shape : IntegerMenuPresentable<int> {
    enum Case : int { square = 1, circle = 2, star = 3 };

    explicit Shape(Case value, bool withAlternateTitle = true) : value(value), withAlternateTitle(withAlternateTitle) {}

    static std::array<Shape, 3> allCases() { return {Shape(square), Shape(circle), Shape(star)}; }
    static std::string submenuTitle() { return "Shape"; }

    int rawValue() const override { return value; }
    // Raw values start at 1, so value - 1 picks the title: circle (2) gives "Circle".
    std::string menuTitle() const override { return std::array{"Square", "Circle", "Star"}[value - 1]; }
    std::optional<long> alternateTag() const override
    {
        // Only the circle has an alternate tag, 20.
        return value == circle ? std::optional<long>(20) : std::nullopt;
    }
    std::optional<std::string> alternateTitle() const override
    {
        // The second constructor argument lets a test give the circle a tag without a title.
        return value == circle && withAlternateTitle ? std::optional<std::string>("Circle…") : std::nullopt;
    }
    std::optional<AppKit::Selector> defaultAction() const override { return "chooseShape:"; }

    Case value;
    bool withAlternateTitle;
};

std::vector<std::string> titles(const AppKit::NSMenu& menu)
{
    std::vector<std::string> result;
    for (const auto& item : menu.items())
        result.push_back(item->isSeparatorItem() ? "-" : item->title());
    return result;
}

TEST(LTMenuItem, madeWithoutArgumentsBuildsASeparator)
{
    // An LTMenuItem built with no fields is a separator.
    EXPECT_TRUE(LTMenuItem().menuItem()->isSeparatorItem());
}

TEST(LTMenuItem, buildsTitleShortcutTargetTagAndRepresentedObject)
{
    const auto target = std::make_shared<Counter>();
    const auto item = LTMenuItem{.title = "Open",
                                 .action = "openDocument:",
                                 .target = target,
                                 .shortcutKey = "o",
                                 .modifiers = AppKit::NSEventModifierFlagCommand | AppKit::NSEventModifierFlagShift,
                                 .menuType = LTMenuType::standard(),
                                 .tag = 7,
                                 .representedObject = std::string("payload")}
                          .menuItem();
    EXPECT_EQ(item->title(), "Open");
    EXPECT_EQ(item->action(), "openDocument:");
    EXPECT_EQ(item->keyEquivalent(), "o");
    EXPECT_EQ(item->keyEquivalentModifierMask(), AppKit::NSEventModifierFlagCommand | AppKit::NSEventModifierFlagShift);
    EXPECT_EQ(item->target(), target);
    EXPECT_EQ(item->tag(), 7);
    // The represented object is stored as std::any and comes back as the same string.
    EXPECT_EQ(std::any_cast<std::string>(item->representedObject()), "payload");
    EXPECT_FALSE(item->hasSubmenu());
}

TEST(LTMenuItem, prefersTheItemSubmenuOverTheValueSubmenu)
{
    const auto item = LTMenuItem{.title = "View",
                                 .menuType = LTMenuType::standard(),
                                 .submenu = std::vector<LTMenuItem>{{.title = "Zoom", .menuType = LTMenuType::standard()},
                                                                    {}},
                                 .submenuEnum = std::vector<std::shared_ptr<const MenuPresentable>>{
                                     std::make_shared<Shape>(Shape::star)}}
                          .menuItem();
    // Both kinds of submenu are given; the item submenu wins, and its empty entry becomes a
    // separator.
    EXPECT_EQ(titles(*item->submenu()), (std::vector<std::string>{"Zoom", "-"}));

    const auto values = LTMenuItem{.title = "Shapes",
                                   .menuType = LTMenuType::standard(),
                                   .submenuEnum = std::vector<std::shared_ptr<const MenuPresentable>>{
                                       std::make_shared<Shape>(Shape::star), std::make_shared<Shape>(Shape::square)},
                                   .submenuEmumSelector = "pickShape:"}
                            .menuItem();
    const auto& built = values->submenu()->items();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0]->title(), "Star");
    // Values become items in the order given, each tagged with its raw value (star 3, square 1)
    // and sending the given selector.
    EXPECT_EQ(built[0]->tag(), 3);
    EXPECT_EQ(built[0]->action(), "pickShape:");
    EXPECT_EQ(built[1]->tag(), 1);
}

TEST(LTMenuItem, sectionHeaderIgnoresActionTargetTagAndSubmenus)
{
    const auto target = std::make_shared<Counter>();
    const auto item = LTMenuItem{.title = "ignored",
                                 .action = "act:",
                                 .target = target,
                                 .menuType = LTMenuType::sectionHeader("Recent"),
                                 .submenu = std::vector<LTMenuItem>{{}},
                                 .tag = 9}
                          .menuItem();
    EXPECT_TRUE(item->isSectionHeader());
    // A section header takes its title from the menu type, not from the title field.
    EXPECT_EQ(item->title(), "Recent");
    EXPECT_FALSE(item->action());
    EXPECT_EQ(item->target(), nullptr);
    EXPECT_EQ(item->tag(), 0);
    // Action, target, tag and submenu given to a header are all dropped.
    EXPECT_FALSE(item->hasSubmenu());
}

TEST(LTMenuItem, documentSubmenuKeepsItsDelegateAliveAfterBuilding)
{
    auto delegate = std::make_shared<Counter>();
    const std::weak_ptr<Counter> watched = delegate;
    // The only strong handle to the delegate is moved into the menu type.
    const auto item = LTMenuItem{.title = "Open Recent", .menuType = LTMenuType::recentDocuments(std::move(delegate))}
                          .menuItem();
    // The delegate outlives the builder because the built menu holds it.
    ASSERT_FALSE(watched.expired());
    const auto submenu = item->submenu();
    EXPECT_TRUE(submenu->items().empty());
    // Opening the menu asks the delegate for one update.
    submenu->popUp(nullptr, {}, nullptr);
    EXPECT_EQ(watched.lock()->updates, 1);
}

TEST(LTMenuItem, servicesItemInstallsAFreshServicesMenu)
{
    const auto application = AppKit::NSApplication::shared();
    const auto item = LTMenuItem{.title = "Services", .menuType = LTMenuType::services()}.menuItem();
    ASSERT_NE(item->submenu(), nullptr);
    // The submenu is installed as the application's services menu.
    EXPECT_EQ(item->submenu(), application->servicesMenu());
    const auto again = LTMenuItem{.title = "Services", .menuType = LTMenuType::services()}.menuItem();
    // Each build makes a new services menu rather than reusing the installed one.
    EXPECT_NE(again->submenu(), item->submenu());
}

TEST(LTMenuItem, menuTurnsAutomaticEnablingOffAndKeepsOrder)
{
    const auto menu = LTMenuItem::menu({{.title = "A", .menuType = LTMenuType::standard()},
                                        {},
                                        {.title = "B", .menuType = LTMenuType::standard()}});
    // Automatic enabling is off in the built menu, and items keep the order given.
    EXPECT_FALSE(menu->autoenablesItems());
    EXPECT_EQ(titles(*menu), (std::vector<std::string>{"A", "-", "B"}));
}

TEST(LTMenuType, comparesKindTitleAndDelegateIdentity)
{
    const auto one = std::make_shared<Counter>();
    const auto other = std::make_shared<Counter>();
    const struct {
        LTMenuType left;
        LTMenuType right;
        bool equal;
    } cases[] = {
        {LTMenuType::standard(), LTMenuType::standard(), true},
        {LTMenuType::separator(), LTMenuType::separator(), true},
        {LTMenuType::services(), LTMenuType::services(), true},
        {LTMenuType::standard(), LTMenuType::separator(), false},
        {LTMenuType::recentDocuments(), LTMenuType::recentDocuments(), true},
        {LTMenuType::recentDocuments(one), LTMenuType::recentDocuments(one), true},
        {LTMenuType::recentDocuments(one), LTMenuType::recentDocuments(other), false},
        {LTMenuType::recentDocuments(one), LTMenuType::recentDocuments(), false},
        {LTMenuType::recentDocuments(one), LTMenuType::documentTemplates(one), false},
        {LTMenuType::sectionHeader("A"), LTMenuType::sectionHeader("A"), true},
        {LTMenuType::sectionHeader("A"), LTMenuType::sectionHeader("B"), false},
    };
    // Recent-document types are equal only with the same delegate or when both have none; a shared
    // delegate does not make different kinds equal.
    for (const auto& c : cases)
        EXPECT_EQ(c.left == c.right, c.equal);
}

TEST(MenuStructure, valueItemCarriesItsPresentationAndDefaults)
{
    const auto items = MenuStructure<Shape>::item(Shape(Shape::square)).menuItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->title(), "Square");
    // The raw value is the tag and, as a 64-bit integer, the represented object.
    EXPECT_EQ(items[0]->tag(), 1);
    EXPECT_EQ(std::any_cast<std::int64_t>(items[0]->representedObject()), 1);
    // No selector was passed, so the type's default action is used.
    EXPECT_EQ(items[0]->action(), "chooseShape:");

    const auto target = std::make_shared<Counter>();
    // An explicit selector and target override the defaults.
    const auto given = MenuStructure<Shape>::item(Shape(Shape::square)).menuItems("given:", target);
    EXPECT_EQ(given[0]->action(), "given:");
    EXPECT_EQ(given[0]->target(), target);
}

TEST(MenuStructure, addsAnAlternateOnlyWithBothTagAndTitle)
{
    const auto items = MenuStructure<Shape>::item(Shape(Shape::circle)).menuItems();
    // The circle yields its item followed by an Option-key alternate carrying the alternate tag
    // and title and the same action.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->title(), "Circle…");
    EXPECT_EQ(items[1]->tag(), 20);
    EXPECT_TRUE(items[1]->isAlternate());
    EXPECT_EQ(items[1]->keyEquivalentModifierMask(), AppKit::NSEventModifierFlagOption);
    EXPECT_EQ(items[1]->action(), "chooseShape:");

    // Without an alternate title, only the main item is made.
    EXPECT_EQ(MenuStructure<Shape>::item(Shape(Shape::circle, false)).menuItems().size(), 1u);
}

TEST(MenuStructure, buildsSubmenusTitlesAndSeparators)
{
    using Structure = MenuStructure<Shape>;
    const auto all = Structure::submenuOfAllCases();
    ASSERT_NE(all.menu(), nullptr);
    EXPECT_EQ(all.menu()->title(), "Shape");
    // All cases come in allCases order, each alternate right after its item, under the type's
    // submenu title.
    EXPECT_EQ(titles(*all.menu()), (std::vector<std::string>{"Square", "Circle", "Circle…", "Star"}));

    const auto empty = Structure::submenu("Nothing", {});
    // An empty submenu gives an item with no submenu, and no menu.
    EXPECT_FALSE(empty.menuItems().front()->hasSubmenu());
    EXPECT_EQ(empty.menu(), nullptr);
    EXPECT_EQ(Structure::separator().menu(), nullptr);

    const auto separator = Structure::separator().menuItems();
    ASSERT_EQ(separator.size(), 1u);
    EXPECT_TRUE(separator[0]->isSeparatorItem());
    // A separator item from MenuStructure is tagged -1000.
    EXPECT_EQ(separator[0]->tag(), -1000);
    // An inline title becomes a section header item.
    EXPECT_TRUE(Structure::inlineTitle("Kinds").menuItems()[0]->isSectionHeader());
}

} // namespace
} // namespace Lintel
