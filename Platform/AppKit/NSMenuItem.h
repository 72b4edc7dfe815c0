/*
 * Declares a menu item whose state sits in plain fields behind inline accessors, with no checks
 * between them. Its kind is fixed when it is made: the constructor makes a command, and only
 * separatorItem and sectionHeader set the other two kinds, which isSeparatorItem and
 * isSectionHeader report. Images and the submenu are held strongly and the target only weakly.
 */
#pragma once

#include "AppKit/NSEvent.h"
#include "AppKit/NSObject.h"

#include <any>
#include <memory>
#include <optional>
#include <string>

namespace AppKit {

class NSImage;
class NSMenu;

// One entry of a menu: a command with its title, key equivalent and target-action, a separator,
// or a section header. Main thread.
class NSMenuItem : public NSObject {
public:
    NSMenuItem(std::string title, std::optional<Selector> action, std::string keyEquivalent);

    static std::shared_ptr<NSMenuItem> separatorItem();
    static std::shared_ptr<NSMenuItem> sectionHeader(std::string title);

    const std::string& title() const { return itemTitle; }
    void setTitle(std::string title) { itemTitle = std::move(title); }
    const std::optional<Selector>& action() const { return itemAction; }
    void setAction(std::optional<Selector> action) { itemAction = std::move(action); }
    const std::string& keyEquivalent() const { return key; }
    // Command alone when created.
    NSEventModifierFlags keyEquivalentModifierMask() const { return modifierMask; }
    void setKeyEquivalentModifierMask(NSEventModifierFlags mask) { modifierMask = mask; }

    // Locks the weak reference, so this returns null once the target is destroyed; the item never
    // keeps its target alive.
    std::shared_ptr<NSObject> target() const { return itemTarget.lock(); }
    void setTarget(const std::shared_ptr<NSObject>& target) { itemTarget = target; }
    // 0 when created.
    long tag() const { return itemTag; }
    void setTag(long tag) { itemTag = tag; }
    const std::any& representedObject() const { return represented; }
    // Holds any copyable value for the item's owner; the item itself never reads it.
    void setRepresentedObject(std::any object) { represented = std::move(object); }

    const std::shared_ptr<NSImage>& image() const { return itemImage; }
    void setImage(std::shared_ptr<NSImage> image) { itemImage = std::move(image); }
    const std::shared_ptr<NSImage>& onStateImage() const { return onImage; }
    void setOnStateImage(std::shared_ptr<NSImage> image) { onImage = std::move(image); }
    const std::shared_ptr<NSImage>& offStateImage() const { return offImage; }
    void setOffStateImage(std::shared_ptr<NSImage> image) { offImage = std::move(image); }
    const std::shared_ptr<NSImage>& mixedStateImage() const { return mixedImage; }
    void setMixedStateImage(std::shared_ptr<NSImage> image) { mixedImage = std::move(image); }

    const std::shared_ptr<NSMenu>& submenu() const { return itemSubmenu; }
    void setSubmenu(std::shared_ptr<NSMenu> submenu) { itemSubmenu = std::move(submenu); }
    // True whenever a submenu is set, including an empty menu.
    bool hasSubmenu() const { return itemSubmenu != nullptr; }

    // An alternate shows in place of the item before it while its modifier keys are held.
    bool isAlternate() const { return alternate; }
    void setAlternate(bool isAlternate) { alternate = isAlternate; }
    // True when created.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled) { enabled = isEnabled; }
    bool isSeparatorItem() const { return kind == Kind::separator; }
    bool isSectionHeader() const { return kind == Kind::sectionHeader; }

private:
    // Fixed when the item is made; no setter changes it.
    enum class Kind { command, separator, sectionHeader };

    std::string itemTitle;
    std::optional<Selector> itemAction;
    std::string key;
    NSEventModifierFlags modifierMask = NSEventModifierFlagCommand;
    // Weak: a destroyed target leaves the item without one rather than being kept alive by it.
    std::weak_ptr<NSObject> itemTarget;
    long itemTag = 0;
    std::any represented;
    std::shared_ptr<NSImage> itemImage;
    std::shared_ptr<NSImage> onImage;
    std::shared_ptr<NSImage> offImage;
    std::shared_ptr<NSImage> mixedImage;
    // Shared, so the submenu lives at least as long as any item holding it.
    std::shared_ptr<NSMenu> itemSubmenu;
    bool alternate = false;
    bool enabled = true;
    Kind kind = Kind::command;
};

} // namespace AppKit
