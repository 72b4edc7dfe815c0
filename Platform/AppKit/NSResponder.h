#pragma once

#include "AppKit/NSObject.h"

#include <memory>

namespace AppKit {

// What can take the keyboard in a window: views, windows and view controllers. Held by shared
// pointer, so a window can keep its first responder weakly.
class NSResponder : public NSObject, public std::enable_shared_from_this<NSResponder> {
public:
    NSResponder() = default;
    virtual ~NSResponder() = default;
    NSResponder(const NSResponder&) = delete;
    NSResponder& operator=(const NSResponder&) = delete;

    // Asked by the window as the responder takes or gives up the keyboard; false refuses.
    virtual bool becomeFirstResponder() { return true; }
    virtual bool resignFirstResponder() { return true; }
};

} // namespace AppKit
