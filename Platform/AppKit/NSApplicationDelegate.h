#pragma once

#include "Foundation/NotificationCenter.h"
#include "Foundation/URL.h"

#include <string>
#include <vector>

namespace AppKit {

class NSApplication;

// Posted once the application has launched, with the application as its object.
inline const std::string NSApplicationDidFinishLaunchingNotification = "NSApplicationDidFinishLaunchingNotification";

// What the application tells the object that runs it. Main thread.
class NSApplicationDelegate {
public:
    virtual ~NSApplicationDelegate() = default;

    // The application has launched: its windows are up and no event has been handled yet.
    virtual void applicationDidFinishLaunching(const Foundation::Notification& notification) { (void)notification; }
    // URLs for the application, from its command line or from a later launch, in the order given.
    virtual void application(NSApplication& application, const std::vector<Foundation::URL>& urls)
    {
        (void)application;
        (void)urls;
    }
};

} // namespace AppKit
