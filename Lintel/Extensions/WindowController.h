#pragma once

#include "Lintel/Extensions/SheetWindow.h"
#include "Lintel/Extensions/WindowPlacement.h"
#include "Lintel/Extensions/WindowState.h"

#include "AppKit/NSWindowController.h"
#include "Dispatch/DispatchQueue.h"
#include "Foundation/MainActor.h"
#include "SwiftUI/NSHostingController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Lintel {

// A window controller hosting a SwiftUI view of type `Content` in a new window or sheet window.
// The view finds the window through the WindowState in its environment. Main thread.
template <SwiftUI::CustomView Content>
class WindowController : public AppKit::NSWindowController {
public:
    using Configure = std::function<void(AppKit::NSWindow&)>;

    // A controller of a new window hosting the view.
    static std::shared_ptr<WindowController> make(Content rootView, std::optional<std::string> autosaveName = {},
                                                  unsigned sizingOptions = 0, const Configure& configure = {})
    {
        return make<AppKit::NSWindow>(std::move(rootView), std::move(autosaveName), sizingOptions, configure);
    }

    // A controller of a new sheet window hosting the view; the sheet does not keep the application
    // from quitting while it is modal.
    static std::shared_ptr<WindowController> makeSheet(Content sheetRootView, std::optional<std::string> autosaveName = {},
                                                       unsigned sizingOptions = 0, const Configure& configure = {})
    {
        return make<SheetWindow>(std::move(sheetRootView), std::move(autosaveName), sizingOptions, configure);
    }

    explicit WindowController(std::shared_ptr<AppKit::NSWindow> window) : NSWindowController(std::move(window)) {}

    // Shows the window, then, on the next turn of the main queue, centres it on its screen.
    void show(const std::shared_ptr<AppKit::NSResponder>& sender)
    {
        showWindow(sender);
        Dispatch::DispatchQueue::main().async([weakSelf = weak_from_this()] {
            Foundation::MainActor::assertIsolated("Lintel/WindowController");
            const auto self = std::static_pointer_cast<WindowController>(weakSelf.lock());
            if (self && self->window())
                centerOnScreen(*self->window());
        });
    }

private:
    template <class Window>
    static std::shared_ptr<WindowController> make(Content rootView, std::optional<std::string> autosaveName,
                                                  unsigned sizingOptions, const Configure& configure)
    {
        Foundation::MainActor::assertIsolated("Lintel/WindowController");
        const auto state = std::make_shared<WindowState>();
        const auto hosting = std::make_shared<SwiftUI::NSHostingController>(SwiftUI::View(std::move(rootView)).environment(state));
        hosting->setSizingOptions(sizingOptions);
        const auto window = AppKit::NSWindow::windowWithContentViewController<Window>(hosting);
        if constexpr (std::is_same_v<Window, SheetWindow>)
            window->setPreventsApplicationTerminationWhenModal(false);
        if (configure)
            configure(*window);
        auto controller = std::make_shared<WindowController>(window);
        if (autosaveName)
            controller->setWindowFrameAutosaveName(*autosaveName);
        state->setParentWindow(window);
        return controller;
    }
};

} // namespace Lintel
