/*
 * Builds per-property publishers for controls by mapping the control's action publisher to a value
 * read from the sender. It also implements the focus step that focusOnReceive runs on each
 * emission. All three public publishers go through propertyPublisher, which casts the sending
 * NSControl to the type the read function expects.
 */
#include "Lintel/Extensions/ControlPublishers.h"

#include "AppKit/NSWindow.h"
#include "Foundation/MainActor.h"

namespace Lintel {
namespace {

template <class Control, class Value>
std::shared_ptr<Combine::Publisher<Value, Combine::Never>> propertyPublisher(Control& control,
                                                                            Value (*read)(const Control&))
{
    // The sender is cast to Control without a check. The read function runs at each emission, so
    // the value is the one the control holds when the action fires.
    return std::make_shared<Combine::Map<NSControlPublisher<AppKit::NSControl>, Value>>(
        publisher(control),
        [read](const std::shared_ptr<AppKit::NSControl>& sender) { return read(static_cast<const Control&>(*sender)); });
}

} // namespace

std::shared_ptr<Combine::Publisher<std::shared_ptr<AppKit::NSMenuItem>, Combine::Never>> selectedItemPublisher(
    AppKit::NSPopUpButton& popUp)
{
    // A capture-less lambda converts to the function pointer that propertyPublisher takes.
    return propertyPublisher<AppKit::NSPopUpButton, std::shared_ptr<AppKit::NSMenuItem>>(
        popUp, [](const AppKit::NSPopUpButton& sender) { return sender.selectedItem(); });
}

std::shared_ptr<Combine::Publisher<AppKit::NSControlStateValue, Combine::Never>> statePublisher(AppKit::NSButton& button)
{
    return propertyPublisher<AppKit::NSButton, AppKit::NSControlStateValue>(
        button, [](const AppKit::NSButton& sender) { return sender.state(); });
}

std::shared_ptr<Combine::Publisher<double, Combine::Never>> numberPublisher(AppKit::NSControl& control)
{
    return propertyPublisher<AppKit::NSControl, double>(control,
                                                        [](const AppKit::NSControl& sender) { return sender.doubleValue(); });
}

void detail::focus(const std::weak_ptr<AppKit::NSControl>& control)
{
    // Window and responder changes are made only under main-thread isolation.
    Foundation::MainActor::assertIsolated("Lintel/Publisher");
    // The control is held weakly, so once it is destroyed an emission does nothing.
    const auto target = control.lock();
    if (!target)
        return;
    const auto window = target->window();
    // A control in no window cannot take focus, so nothing happens.
    if (!window)
        return;
    if (!window->isKeyWindow())
        window->makeKey();
    window->makeFirstResponder(target);
}

} // namespace Lintel
