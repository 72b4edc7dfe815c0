/*
 * Makes the application dark once it has launched and asks the updater for a check for each
 * matching URL it receives.
 */
#include "Zentrope/AppDelegate.h"

#include "AppKit/NSApplication.h"

namespace Zentrope {

void AppDelegate::applicationDidFinishLaunching(const Foundation::Notification& notification)
{
    // Anything that is not an application leaves the appearance as it is.
    const auto application = std::dynamic_pointer_cast<AppKit::NSApplication>(notification.object);
    if (application)
        application->setAppearance(AppKit::NSAppearanceNameDarkAqua);
}

void AppDelegate::application(AppKit::NSApplication&, const std::vector<Foundation::URL>& urls)
{
    for (const Foundation::URL& url : urls) {
        if (url.scheme() != "zentrope" || url.host() != "openAndUpdate" || !sparkleHelper)
            continue;
        // With no updater controller the URL is passed over; two matching URLs in one call ask
        // twice.
        if (sparkleHelper->updaterController)
            sparkleHelper->updaterController->checkForUpdates(nullptr);
    }
}

} // namespace Zentrope
