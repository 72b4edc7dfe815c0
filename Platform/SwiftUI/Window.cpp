/*
 * Turns a window scene into AppKit objects. makeWindow hosts the content at its fitting size in a
 * SceneWindow, with the menu bar strip over it when given a main menu. SceneWindow offers each
 * event to that strip before dispatching it. makeMainMenu builds the application menu, where a
 * CommandGroup's buttons become items whose CommandTarget runs the button's action. The modifiers
 * return a changed copy.
 */
#include "SwiftUI/Window.h"

#include "SwiftUI/NSHostingView.h"
#include "SwiftUI/detail/ButtonNode.h"

#include "AppKit/MenuBarView.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSMenuItem.h"

#include <functional>

namespace SwiftUI {

namespace {

// The selector every command item sends; CommandTarget handles this one itself and passes any
// other selector on.
constexpr const char* performCommand = "performCommand:";

// The target of a command's item: runs the button's action.
class CommandTarget final : public AppKit::NSObject {
public:
    explicit CommandTarget(std::function<void()> action) : action(std::move(action)) {}

    bool tryToPerform(const AppKit::Selector& selector, const std::shared_ptr<AppKit::NSObject>& sender) override
    {
        if (selector != performCommand)
            return NSObject::tryToPerform(selector, sender);
        // A button with an empty action still counts as handled.
        if (action)
            action();
        return true;
    }

private:
    std::function<void()> action;
};

// The key under which an item keeps its command's target, which it holds only weakly as target.
const char commandTargetKey = 0;

std::vector<std::shared_ptr<AppKit::NSMenuItem>> commandItems(const CommandGroup& group)
{
    std::vector<std::shared_ptr<AppKit::NSMenuItem>> items;
    for (const View& view : group.content) {
        const auto* button = dynamic_cast<const detail::ButtonDescription*>(view.description().get());
        // Anything that is not a button, such as a divider, becomes a separator; an untitled
        // button gets an empty title.
        if (!button) {
            items.push_back(AppKit::NSMenuItem::separatorItem());
            continue;
        }
        auto item = std::make_shared<AppKit::NSMenuItem>(button->title.value_or(""), performCommand, "");
        auto target = std::make_shared<CommandTarget>(button->action);
        item->setTarget(target);
        // The item holds its target only weakly. The association keyed by commandTargetKey's
        // address is what keeps this CommandTarget alive once the local pointer goes away.
        item->setAssociatedObject(&commandTargetKey, target, AppKit::AssociationPolicy::retainNonatomic);
        items.push_back(std::move(item));
    }
    return items;
}

// A scene's window: F10 opens its menu bar's first menu, whatever has the keyboard.
class SceneWindow final : public AppKit::NSWindow {
public:
    SceneWindow(CGRect contentRect, unsigned styleMask, std::shared_ptr<AppKit::MenuBarView> menuBar)
        : NSWindow(contentRect, styleMask)
        , menuBar(std::move(menuBar))
    {}

    void sendEvent(const AppKit::NSEvent& event) override
    {
        // When the strip takes the event as a key equivalent, the window never dispatches it.
        if (menuBar && menuBar->performKeyEquivalent(event))
            return;
        NSWindow::sendEvent(event);
    }

private:
    std::shared_ptr<AppKit::MenuBarView> menuBar;
};

} // namespace

Window::Window(std::string title, std::string id, View content)
    : windowTitle(std::move(title))
    , identifier(std::move(id))
    , content(std::move(content))
{}

Window Window::windowStyle(WindowStyle style) const
{
    Window styled = *this;
    styled.windowStyleValue = style;
    return styled;
}

Window Window::windowResizability(WindowResizability resizability) const
{
    Window sized = *this;
    sized.resizabilityValue = resizability;
    return sized;
}

Window Window::commands(std::vector<CommandGroup> commandGroups) const
{
    Window commanded = *this;
    // Groups are appended to those given before, and makeMainMenu lets the last appInfo group win.
    commanded.groups.insert(commanded.groups.end(), commandGroups.begin(), commandGroups.end());
    return commanded;
}

std::shared_ptr<AppKit::NSWindow> Window::makeWindow(std::shared_ptr<AppKit::NSMenu> mainMenu) const
{
    auto host = std::make_shared<NSHostingView>(content);
    const CGSize size = host->fittingSize();
    host->setFrame({{}, size});
    std::shared_ptr<AppKit::MenuBarView> menuBar;
    std::shared_ptr<AppKit::NSView> contentView = host;
    if (mainMenu) {
        // The strip lies over the content's top edge, in front of it.
        contentView = std::make_shared<AppKit::NSView>(CGRect{{}, size});
        contentView->addSubview(host);
        menuBar = std::make_shared<AppKit::MenuBarView>(std::move(mainMenu), size.width);
        // For content 400 points high, the strip's origin is at y = 400 − MenuBarView::height, so
        // it covers the top of the host.
        menuBar->setFrame({{0, size.height - AppKit::MenuBarView::height}, {size.width, AppKit::MenuBarView::height}});
        contentView->addSubview(menuBar);
    }

    unsigned style = AppKit::NSWindowStyleMask::titled | AppKit::NSWindowStyleMask::closable | AppKit::NSWindowStyleMask::miniaturizable;
    // Only hiddenTitleBar adds fullSizeContentView, and only contentSize leaves out resizable.
    if (windowStyleValue == WindowStyle::hiddenTitleBar)
        style |= AppKit::NSWindowStyleMask::fullSizeContentView;
    if (resizabilityValue != WindowResizability::contentSize)
        style |= AppKit::NSWindowStyleMask::resizable;
    // Without a main menu the menu bar pointer is null, and sendEvent goes straight to NSWindow.
    auto window = std::make_shared<SceneWindow>(CGRect{{}, size}, style, std::move(menuBar));
    window->setContentView(std::move(contentView));
    window->setTitle(windowTitle);
    return window;
}

std::shared_ptr<AppKit::NSMenu> Window::makeMainMenu(const std::string& applicationName) const
{
    auto applicationMenu = std::make_shared<AppKit::NSMenu>(applicationName);
    std::vector<std::shared_ptr<AppKit::NSMenuItem>> appInfo{
        std::make_shared<AppKit::NSMenuItem>("About " + applicationName, "orderFrontStandardAboutPanel:", "")};
    // Each appInfo group replaces the About item wholesale; an empty group leaves nothing above
    // the separator.
    for (const CommandGroup& group : groups)
        if (group.placement == CommandGroupPlacement::appInfo)
            appInfo = commandItems(group);
    for (auto& item : appInfo)
        applicationMenu->addItem(std::move(item));
    applicationMenu->addItem(AppKit::NSMenuItem::separatorItem());
    auto quit = std::make_shared<AppKit::NSMenuItem>("Quit " + applicationName, "terminate:", "q");
    quit->setKeyEquivalentModifierMask(AppKit::NSEventModifierFlagControl);
    applicationMenu->addItem(std::move(quit));

    auto bar = std::make_shared<AppKit::NSMenu>();
    // A single top-level item, titled with the name and with no action, opens the application
    // menu.
    auto applicationItem = std::make_shared<AppKit::NSMenuItem>(applicationName, std::nullopt, "");
    applicationItem->setSubmenu(std::move(applicationMenu));
    bar->addItem(std::move(applicationItem));
    return bar;
}

} // namespace SwiftUI
