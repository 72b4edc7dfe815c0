#pragma once

#include "Zentrope/SparkleHelper.h"

#include "AppKit/NSApplicationDelegate.h"
#include "AppKit/NSObject.h"

#include <memory>
#include <vector>

namespace Zentrope {

// The application's delegate: makes the application dark once it has launched, and turns each
// "zentrope://openAndUpdate" it is handed into an update check. Main thread.
class AppDelegate final : public AppKit::NSObject, public AppKit::NSApplicationDelegate {
public:
    void applicationDidFinishLaunching(const Foundation::Notification& notification) override;
    // Each URL whose scheme is exactly "zentrope" and whose host is exactly "openAndUpdate" asks
    // for one check; everything else about a URL is ignored, and other URLs are dropped silently.
    void application(AppKit::NSApplication& application, const std::vector<Foundation::URL>& urls) override;

    // Set by the application as it starts; null before.
    std::shared_ptr<SparkleHelper> sparkleHelper;
};

} // namespace Zentrope
