/*
 * Runs each check on the main thread using three flags. started gates every check; checking marks
 * a session from request until its result is shown; loading covers the feed fetch on the global
 * queue. Each load takes a number from loadNumber, and its answer returns to the main queue and is
 * dropped unless that number is still current, so a cancel that bumps the counter discards a late
 * reply. finishCheck then shows the error, the newest newer release, or up-to-date, and clears
 * checking.
 */
#include "Sparkle/SPUUpdater.h"

#include "Sparkle/SUStandardVersionComparator.h"

#include "Dispatch/DispatchQueue.h"
#include "Foundation/SystemLog.h"
#include "Foundation/URLError.h"
#include "Foundation/URLSession.h"

namespace Sparkle {

namespace {

std::string infoString(const Foundation::Bundle* bundle, const char* key)
{
    // A missing bundle or key gives the empty string, which the comparisons treat as unknown.
    return bundle ? bundle->stringForInfoDictionaryKey(key).value_or("") : std::string();
}

// Compares two version texts when both are there; 0 otherwise.
int compareGiven(const std::string& a, const std::string& b)
{
    // An unknown side compares equal, so it never decides an order.
    return a.empty() || b.empty() ? 0 : SUStandardVersionComparator::compareVersion(a, b);
}

// What the user is told of a feed that was not read whole. A feed cut short could leave out the
// newest release, so what was read before the fault is not trusted either.
std::optional<std::string> readFailure(const std::string& feed, const std::optional<Foundation::XMLParserError>& error)
{
    if (!error)
        return std::nullopt;
    // Either error text takes precedence in finishCheck, so releases read before the fault are
    // never shown.
    if (error->code == Foundation::XMLParserError::Code::limitExceeded)
        return "The update feed at " + feed + " was refused: " + error->description + ".";
    return "The update feed at " + feed + " could not be read: " + error->description + ".";
}

} // namespace

SPUUpdater::SPUUpdater(std::shared_ptr<Foundation::Bundle> hostBundle, const std::shared_ptr<SPUUpdaterDelegate>& delegate)
    : host(std::move(hostBundle)), updaterDelegate(delegate),
      driver(infoString(host.get(), "CFBundleName"), infoString(host.get(), "CFBundleShortVersionString"),
                 infoString(host.get(), "CFBundleVersion"))
{
}

std::string SPUUpdater::info(const char* key) const { return infoString(host.get(), key); }

void SPUUpdater::startUpdater() { started = true; }

void SPUUpdater::checkForUpdates()
{
    if (!started) {
        Foundation::systemLog("Sparkle: checkForUpdates before startUpdater; no check is made");
        return;
    }
    // During a load a repeat request only brings the sheet forward; the fresh cancellation passed
    // along is dropped by the driver.
    if (checking) {
        if (loading)
            driver.showUserInitiatedUpdateCheck(cancellation());
        return;
    }
    const auto delegate = updaterDelegate.lock();
    const std::optional<std::string> feed = delegate ? delegate->feedURLString(*this) : std::nullopt;
    if (!feed) {
        // checking is set before finishCheck, which clears it after showing the error.
        checking = true;
        finishCheck({{}, "No update feed address is set.", {}});
        return;
    }
    const std::optional<Foundation::URL> url = Foundation::URL::withString(*feed);
    if (!url) {
        checking = true;
        finishCheck({*feed, "The update feed address \"" + *feed + "\" is not a valid address.", {}});
        return;
    }

    checking = true;
    loading = true;
    // This number identifies the load; cancelCheck and any later load move loadNumber past it.
    const std::uint64_t load = ++loadNumber;
    driver.showUserInitiatedUpdateCheck(cancellation());
    // The task holds the updater through shared_from_this, so the updater must be owned by a
    // shared_ptr, and it stays alive until the reply is handled.
    Dispatch::DispatchQueue::global().async([self = shared_from_this(), url = *url, load] {
        Outcome outcome{url.absoluteString(), std::nullopt, {}};
        try {
            const auto [feed, response] = Foundation::URLSession::shared().dataAndResponse(url);
            // A status of 400 or more is reported without parsing the body.
            if (response.statusCode >= 400) {
                outcome.error = "The update feed at " + outcome.feed + " answered with HTTP status " +
                                std::to_string(response.statusCode) + ".";
            } else {
                const auto reader = std::make_shared<SUAppcastReader>();
                reader->parse(feed);
                outcome.releases = reader->items();
                outcome.error = readFailure(outcome.feed, reader->readError());
            }
        } catch (const Foundation::URLError& error) {
            outcome.error = loadFailure(outcome.feed, error);
        }
        Dispatch::DispatchQueue::main().async([self, outcome = std::move(outcome), load] {
            // A cancelled or superseded load finds loadNumber moved on and leaves the state alone,
            // since cancelCheck already reset it.
            if (load != self->loadNumber)
                return;
            self->loading = false;
            self->driver.dismissUserInitiatedUpdateCheck();
            self->finishCheck(outcome);
        });
    });
}

std::function<void()> SPUUpdater::cancellation()
{
    return [weakSelf = weak_from_this()] {
        if (const auto self = weakSelf.lock())
            self->cancelCheck();
    };
}

void SPUUpdater::cancelCheck()
{
    loading = false;
    checking = false;
    // Advancing loadNumber makes the reply of the load in flight stale.
    ++loadNumber;
}

void SPUUpdater::finishCheck(const Outcome& outcome)
{
    if (outcome.error) {
        driver.showUpdaterError(*outcome.error);
    } else if (const auto newest = newestRelease(outcome.releases); !newest) {
        driver.showUpdaterError("The update feed at " + outcome.feed + " lists no release with a version.");
    } else if (isNewer(*newest, info("CFBundleShortVersionString"), info("CFBundleVersion"))) {
        driver.showUpdateFound(*newest);
    } else {
        driver.showUpdateNotFound();
    }
    checking = false;
}

std::string SPUUpdater::loadFailure(const std::string& feed, const Foundation::URLError& error)
{
    using Code = Foundation::URLError::Code;
    std::string told;
    switch (error.code()) {
    case Code::timedOut:
        told = "The server of the update feed at " + feed + " did not answer within " +
               std::to_string(Foundation::URLSession::timeout.count()) + " seconds.";
        break;
    case Code::dataLengthExceedsMaximum:
        // Shifting by 20 gives whole mebibytes rounded down, so a limit of 10485760 bytes reads
        // "10 MB".
        told = "The update feed at " + feed + " is larger than " +
               std::to_string(Foundation::URLSession::maximumBodySize >> 20) + " MB, so it was not read.";
        break;
    case Code::secureConnectionFailed:
        told = "A secure connection to the server of the update feed at " + feed + " could not be made.";
        break;
    case Code::cannotFindHost:
        told = "The server of the update feed at " + feed + " could not be found.";
        break;
    case Code::cannotConnectToHost:
        told = "The server of the update feed at " + feed + " could not be reached.";
        break;
    case Code::fileDoesNotExist:
        told = "There is no update feed at " + feed + ".";
        break;
    case Code::unsupportedURL:
        told = "The update feed at " + feed + " has an address that the updater cannot load.";
        break;
    case Code::cancelled:
    case Code::unknown:
        told = "The update feed at " + feed + " could not be loaded.";
        break;
    }
    // The library's text follows, with a period added if it lacks one; an empty text leaves only
    // the updater's sentence.
    std::string detail = error.what();
    if (detail.empty())
        return told;
    if (detail.back() != '.')
        detail += '.';
    return told + " Details: " + detail;
}

std::optional<SUAppcastItem> SPUUpdater::newestRelease(const std::vector<SUAppcastItem>& releases)
{
    std::optional<SUAppcastItem> newest;
    for (const SUAppcastItem& release : releases) {
        // A release with neither version cannot be ordered.
        if (release.displayVersionString.empty() && release.versionString.empty())
            continue;
        if (!newest) {
            newest = release;
            continue;
        }
        const int byShortVersion = compareGiven(release.displayVersionString, newest->displayVersionString);
        // Only a strictly greater release replaces the current one, so the first of equals wins.
        // With short versions 1.0 and 1.0, builds 5 and 7 choose 7, and an empty short version on
        // either side also lets the builds decide.
        if (byShortVersion > 0 || (byShortVersion == 0 && compareGiven(release.versionString, newest->versionString) > 0))
            newest = release;
    }
    return newest;
}

bool SPUUpdater::isNewer(const SUAppcastItem& release, const std::string& shortVersion, const std::string& version)
{
    if (!release.displayVersionString.empty()) {
        // A host that does not know its own version is offered any release.
        if (shortVersion.empty())
            return true;
        // A nonzero comparison decides; equal short versions fall to the builds, so 2.0 (201)
        // beats an installed 2.0 (200).
        if (const int byShortVersion = SUStandardVersionComparator::compareVersion(release.displayVersionString, shortVersion))
            return byShortVersion > 0;
    }
    // Without a short version only the build counts, and an unknown build on either side is never
    // newer.
    return compareGiven(release.versionString, version) > 0;
}

} // namespace Sparkle
