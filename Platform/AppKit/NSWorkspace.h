#pragma once

#include "Foundation/URL.h"

#include <functional>
#include <mutex>

namespace AppKit {

// The desktop's services to applications; here, opening URLs.
class NSWorkspace {
public:
    // Stands in for the desktop when set: receives each URL that open() is given.
    using URLOpener = std::function<bool(const Foundation::URL&)>;

    static NSWorkspace& shared() noexcept;

    // Hands the URL to the desktop (xdg-open), which opens it with the application registered for
    // its scheme: a browser for "https", the container application for "zentrope". Returns at once:
    // true when the URL was handed over, false when the desktop could not be asked. Any thread.
    bool open(const Foundation::URL& url);

    // For tests: sends URLs to the opener in place of the desktop from now on (empty: the desktop
    // again). Returns the opener set before.
    URLOpener setURLOpenerForTesting(URLOpener opener);

    NSWorkspace(const NSWorkspace&) = delete;
    NSWorkspace& operator=(const NSWorkspace&) = delete;

private:
    NSWorkspace() = default;

    std::mutex openerMutex;
    URLOpener testOpener;
};

} // namespace AppKit
