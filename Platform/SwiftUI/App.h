#pragma once

#include "SwiftUI/Window.h"

#include "AppKit/NSApplication.h"

#include <concepts>
#include <functional>
#include <memory>

namespace SwiftUI {

// An application description: a value whose body() gives its scene. Its constructor runs once,
// before the scene is made.
template <class A>
concept App = requires(const A& app) {
    { app.body() } -> std::same_as<Window>;
};

// Makes the application's delegate and installs it as the shared application's, which holds it
// weakly: the adaptor keeps it. Main thread.
template <class Delegate>
class NSApplicationDelegateAdaptor {
public:
    NSApplicationDelegateAdaptor() : delegate(std::make_shared<Delegate>())
    {
        AppKit::NSApplication::shared()->setDelegate(delegate);
    }

    const std::shared_ptr<Delegate>& wrappedValue() const { return delegate; }

private:
    std::shared_ptr<Delegate> delegate;
};

namespace detail {
int runApplication(int argc, char** argv, const std::function<Window()>& makeScene);
}

// The program's entry: launches the application, makes the application value (which lives until
// the program ends) and shows its scene's window, then runs until the application terminates. A
// launch while another instance runs hands that one its URLs instead. Returns the exit status.
template <App A>
int runApp(int argc, char** argv)
{
    std::unique_ptr<A> app;
    return detail::runApplication(argc, argv, [&app] {
        app = std::make_unique<A>();
        return app->body();
    });
}

} // namespace SwiftUI
