#pragma once

#include "SwiftUI/EnvironmentValues.h"

#include <concepts>
#include <memory>

namespace AppKit {
class NSViewController;
}

namespace SwiftUI {

// What a represented view controller's operations are given: the environment around it.
struct NSViewControllerRepresentableContext {
    EnvironmentValues environment;
};

// A value that puts an AppKit view controller's view into a SwiftUI hierarchy: for its place the
// host makes one controller (makeNSViewController), then updates it at every update
// (updateNSViewController), the first one included. The controller's view fills the place,
// whatever size it was made with, and is told of its appearance (viewWillAppear and
// viewDidAppear as it goes into a window, viewDidDisappear once it has left it). No coordinator
// is kept.
template <class R>
concept NSViewControllerRepresentable =
    std::copy_constructible<R> && requires(const R& representable, NSViewControllerRepresentableContext& context) {
        typename R::NSViewControllerType;
        requires std::derived_from<typename R::NSViewControllerType, AppKit::NSViewController>;
        { representable.makeNSViewController(context) } -> std::same_as<std::shared_ptr<typename R::NSViewControllerType>>;
        representable.updateNSViewController(std::declval<typename R::NSViewControllerType&>(), context);
    };

} // namespace SwiftUI
