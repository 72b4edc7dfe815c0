#pragma once

#include "SwiftUI/EnvironmentValues.h"

#include <concepts>
#include <memory>

namespace AppKit {
class NSView;
}

namespace SwiftUI {

// What a represented view's operations are given: its coordinator, and the environment around it.
template <class R>
struct NSViewRepresentableContext {
    std::shared_ptr<typename R::Coordinator> coordinator;
    EnvironmentValues environment;
};

// A value that puts an AppKit view into a SwiftUI hierarchy: for its place the host makes one
// coordinator and one view (makeCoordinator, then makeNSView), then updates the view at every
// update (updateNSView), the first one included. The view is a subview of the hosting view whose
// alignment rect is the place's frame (the view reaches out by its alignment insets); it draws
// itself and takes its own events. Along each axis it takes its intrinsic size where it hugs it
// tightly (a priority of 750 or more), else the size it is offered.
template <class R>
concept NSViewRepresentable = std::copy_constructible<R> && requires(const R& representable, NSViewRepresentableContext<R>& context) {
    typename R::NSViewType;
    typename R::Coordinator;
    requires std::derived_from<typename R::NSViewType, AppKit::NSView>;
    { representable.makeCoordinator() } -> std::same_as<std::shared_ptr<typename R::Coordinator>>;
    { representable.makeNSView(context) } -> std::same_as<std::shared_ptr<typename R::NSViewType>>;
    representable.updateNSView(std::declval<typename R::NSViewType&>(), context);
};

} // namespace SwiftUI
