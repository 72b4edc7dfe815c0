#pragma once

#include "Lintel/Extensions/NSControlPublisher.h"

#include "AppKit/NSButton.h"
#include "AppKit/NSPopUpButton.h"
#include "Combine/AnyCancellable.h"
#include "Combine/Map.h"
#include "Combine/Sink.h"

#include <memory>

namespace Lintel {

// Publishers of one property of the control, read at each of its actions. Main thread.
std::shared_ptr<Combine::Publisher<std::shared_ptr<AppKit::NSMenuItem>, Combine::Never>> selectedItemPublisher(
    AppKit::NSPopUpButton& popUp);
std::shared_ptr<Combine::Publisher<AppKit::NSControlStateValue, Combine::Never>> statePublisher(AppKit::NSButton& button);
std::shared_ptr<Combine::Publisher<double, Combine::Never>> numberPublisher(AppKit::NSControl& control);

namespace detail {

// Gives the control the keyboard: makes its window key first when it is not.
void focus(const std::weak_ptr<AppKit::NSControl>& control);

} // namespace detail

// Focuses the control, held weakly, whenever the publisher emits; nothing happens once the
// control is gone or while it is in no window. Lasts as long as the returned cancellable.
template <class Upstream>
    requires std::same_as<typename Upstream::Failure, Combine::Never>
Combine::AnyCancellable focusOnReceive(Upstream& publisher, AppKit::NSControl& control)
{
    const auto held = std::static_pointer_cast<AppKit::NSControl>(control.shared_from_this());
    return Combine::sink(publisher, [weakControl = std::weak_ptr<AppKit::NSControl>(held)](typename Upstream::Output) {
        detail::focus(weakControl);
    });
}

} // namespace Lintel
