#pragma once

#include "Sparkle/SPUStandardUserDriver.h"
#include "Sparkle/SPUUpdaterDelegate.h"
#include "Sparkle/SUAppcast.h"

#include "Foundation/Bundle.h"
#include "Foundation/URLError.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Sparkle {

// Checks a feed for a newer release of its host bundle when asked, and has its user driver tell
// the user what it found. It schedules no checks of its own, and it downloads and installs
// nothing. Held by std::shared_ptr; main thread (the feed is fetched on the global queue).
class SPUUpdater : public std::enable_shared_from_this<SPUUpdater> {
public:
    SPUUpdater(std::shared_ptr<Foundation::Bundle> hostBundle, const std::shared_ptr<SPUUpdaterDelegate>& delegate);

    // From now on the updater checks when asked.
    void startUpdater();
    bool isStarted() const { return started; }

    // Asks the delegate for the feed, fetches it, and shows the user the result; while the feed
    // loads, the user driver shows that the check runs, and Cancel there ends the check (what the
    // feed answers later is dropped). Before the updater has started, nothing is checked and the
    // system log says so. While a check is under way (until its result is dismissed) a further
    // request is answered by that check: the window showing it comes to the front.
    void checkForUpdates();
    bool sessionInProgress() const { return checking; }
    const SPUStandardUserDriver& userDriver() const { return driver; }

    // What the user is told of a feed that could not be loaded: first what happened, in the
    // updater's own words, then the network library's text.
    static std::string loadFailure(const std::string& feed, const Foundation::URLError& error);

    // The newest of the releases by short version, then build version (the first of equals);
    // releases with neither are passed over.
    static std::optional<SUAppcastItem> newestRelease(const std::vector<SUAppcastItem>& releases);
    // Whether the release is newer than the installed versions: a later short version, or the same
    // one with a later build. Any release with a short version is newer than an unknown one.
    static bool isNewer(const SUAppcastItem& release, const std::string& shortVersion, const std::string& version);

private:
    struct Outcome {
        std::string feed;
        std::optional<std::string> error;
        std::vector<SUAppcastItem> releases;
    };
    void finishCheck(const Outcome& outcome);
    // What the window showing the check under way calls at its Cancel: ends the check.
    std::function<void()> cancellation();
    void cancelCheck();
    std::string info(const char* key) const;

    std::shared_ptr<Foundation::Bundle> host;
    std::weak_ptr<SPUUpdaterDelegate> updaterDelegate;
    SPUStandardUserDriver driver;
    bool started = false;
    bool checking = false;
    bool loading = false;
    // Counts the loads begun and cancelled: only the latest load's answer is shown.
    std::uint64_t loadNumber = 0;
};

} // namespace Sparkle
