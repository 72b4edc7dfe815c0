/*
 * Builds AppKit menu items and menus from LTMenuItem values. menuItem() first makes a plain item
 * from the title, action and shortcut. The menu type then either replaces that item (section
 * headers, separators) or gives it a submenu (document kinds, services). An explicit submenu or
 * enum list then overrides any such submenu, and target, tag and represented object are applied
 * last. menu() builds each value, in order, into a menu with auto-enabling off.
 */
#include "Lintel/Extensions/LTMenuItem.h"

#include "AppKit/NSApplication.h"
#include "Foundation/FatalError.h"

namespace Lintel {
namespace {

// The key under which a document submenu keeps its delegate alive: the menu holds its delegate
// only weakly, and a declared item keeps nothing once built.
const char submenuDelegateKey = 0;

std::shared_ptr<AppKit::NSMenu> delegatedSubmenu(const std::shared_ptr<AppKit::NSMenuDelegate>& delegate)
{
    auto submenu = std::make_shared<AppKit::NSMenu>();
    submenu->setDelegate(delegate);
    // Only the address of submenuDelegateKey serves as the key; its value is never read.
    submenu->setAssociatedObject(&submenuDelegateKey, delegate, AppKit::AssociationPolicy::retainNonatomic);
    return submenu;
}

std::shared_ptr<AppKit::NSMenu> servicesSubmenu()
{
    const auto application = AppKit::NSApp();
    if (!application)
        Foundation::fatalError("A services menu needs the application object");
    // Each call installs a fresh empty menu as the application's services menu, replacing any
    // earlier one, and returns the menu read back from the application.
    application->setServicesMenu(std::make_shared<AppKit::NSMenu>());
    return application->servicesMenu();
}

std::shared_ptr<AppKit::NSMenu> enumSubmenu(const std::vector<std::shared_ptr<const MenuPresentable>>& values,
                                            const std::optional<AppKit::Selector>& action)
{
    auto submenu = std::make_shared<AppKit::NSMenu>();
    for (const auto& value : values) {
        // Each value supplies title, tag and image, and every item shares the one action. No key
        // equivalent or target is set, and the alternates and state images are not used here.
        auto item = std::make_shared<AppKit::NSMenuItem>(value->menuTitle(), action, "");
        item->setTag(value->menuTag());
        item->setImage(value->menuImage());
        submenu->addItem(std::move(item));
    }
    return submenu;
}

} // namespace

std::shared_ptr<AppKit::NSMenuItem> LTMenuItem::menuItem() const
{
    auto item = std::make_shared<AppKit::NSMenuItem>(title.value_or(""), action, shortcutKey.value_or(""));
    item->setKeyEquivalentModifierMask(modifiers);
    // Section headers and separators return a new item at once. For them, the title, action,
    // shortcut, modifiers, submenu, target, tag and represented object are all dropped.
    switch (menuType.kind()) {
    case LTMenuType::Kind::sectionHeader:
        return AppKit::NSMenuItem::sectionHeader(menuType.title());
    case LTMenuType::Kind::documentTemplates:
    case LTMenuType::Kind::recentDocuments:
        item->setSubmenu(delegatedSubmenu(menuType.delegate()));
        break;
    case LTMenuType::Kind::separator:
        return AppKit::NSMenuItem::separatorItem();
    case LTMenuType::Kind::services:
        item->setSubmenu(servicesSubmenu());
        break;
    case LTMenuType::Kind::standard:
        break;
    }
    // An explicit submenu replaces any submenu the menu type set, and its children are built
    // recursively. submenuEnum is used only when submenu is absent.
    if (submenu) {
        auto built = std::make_shared<AppKit::NSMenu>();
        for (const auto& child : *submenu)
            built->addItem(child.menuItem());
        item->setSubmenu(std::move(built));
    } else if (submenuEnum) {
        item->setSubmenu(enumSubmenu(*submenuEnum, submenuEmumSelector));
    }
    // An expired target sets a null target.
    item->setTarget(target.lock());
    if (tag)
        item->setTag(*tag);
    if (representedObject)
        item->setRepresentedObject(*representedObject);
    return item;
}

std::shared_ptr<AppKit::NSMenu> LTMenuItem::menu(const std::vector<LTMenuItem>& items)
{
    auto built = std::make_shared<AppKit::NSMenu>();
    built->setAutoenablesItems(false);
    std::vector<std::shared_ptr<AppKit::NSMenuItem>> menuItems;
    for (const auto& item : items)
        menuItems.push_back(item.menuItem());
    // The items are set in one call, in declaration order.
    built->setItems(std::move(menuItems));
    return built;
}

} // namespace Lintel
