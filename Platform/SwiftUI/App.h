#pragma once

#include "SwiftUI/Window.h"

#include "AppKit/NSApplication.h"

#include <memory>

namespace SwiftUI {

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

} // namespace SwiftUI
