#pragma once

#include "Sparkle/SUAppcast.h"

#include "AppKit/NSAlert.h"
#include "AppKit/NSWindow.h"

#include <functional>
#include <memory>
#include <string>

namespace Sparkle {

// Tells the user what a check found, each time in an alert: a newer release (with a button that
// opens its page in the browser), that this version is the newest, or why the check failed. It
// never downloads or installs anything, and says so. Main thread.
class SPUStandardUserDriver {
public:
    // `applicationName` and the versions are the host bundle's, for the messages.
    SPUStandardUserDriver(std::string applicationName, std::string shortVersion, std::string version);

    // Shows that a check is under way: a small window saying so, whose Cancel (or Escape, or the
    // desktop's close) closes it and calls `cancellation`, once. While it shows, showing it again
    // brings it to the front and keeps the first cancellation.
    void showUserInitiatedUpdateCheck(std::function<void()> cancellation);
    // Closes that window, unanswered.
    void dismissUserInitiatedUpdateCheck();
    // That window while it shows; null otherwise.
    std::shared_ptr<AppKit::NSWindow> updateCheckWindow() const;

    void showUpdateFound(const SUAppcastItem& release);
    void showUpdateNotFound();
    void showUpdaterError(const std::string& reason);

private:
    // "1.2 (345)", or the one that is there.
    std::string installedVersion() const;

    std::string name;
    std::string shortVersion;
    std::string version;
    std::shared_ptr<AppKit::NSAlert> checkInProgress;
};

} // namespace Sparkle
