#pragma once

#include "Sparkle/SPUUpdater.h"
#include "Sparkle/SPUUpdaterDelegate.h"

#include "AppKit/NSObject.h"

#include <memory>

namespace Sparkle {

// The updater of the running application, with the standard user interface: the object an
// application keeps and sends its menu's "Check for Updates…" to. Held by std::shared_ptr; main
// thread.
class SPUStandardUpdaterController {
public:
    // The updater of the main bundle. It holds the updater delegate weakly; no user-driver delegate
    // is asked anything. Started now when `startingUpdater` is true.
    SPUStandardUpdaterController(bool startingUpdater, const std::shared_ptr<SPUUpdaterDelegate>& updaterDelegate,
                                 const std::shared_ptr<SPUStandardUserDriverDelegate>& userDriverDelegate);

    virtual ~SPUStandardUpdaterController() = default;

    virtual void startUpdater();
    // The user's check: see SPUUpdater::checkForUpdates. The sender is not looked at.
    virtual void checkForUpdates(const std::shared_ptr<AppKit::NSObject>& sender);

    SPUUpdater& updater() { return *theUpdater; }

private:
    std::shared_ptr<SPUUpdater> theUpdater;
};

} // namespace Sparkle
