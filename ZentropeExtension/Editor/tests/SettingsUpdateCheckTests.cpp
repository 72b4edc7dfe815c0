/*
 * Tests that the settings' update check fetches the served feed once, offers only a version whose
 * weight exceeds the extension's own, keeps an update it already found when a load fails, and
 * hands its answer to the views through the main queue. FeedAddress points the check at a local
 * server for one scope. runMainQueue then drains the main queue, so the answer is written before a
 * test reads updateDetails.
 */
#include "ZentropeExtension/Editor/Settings.h"

#include "support/EditorTestSupport.h"
#include "support/UpdateFeeds.h"

#include "ZentropeExtension/Kernel/ZentropeAudioUnit.h"

#include "Dispatch/MainQueue.h"
#include "Foundation/URLError.h"
#include "Foundation/URLSession.h"
#include "Foundation/testing/LocalHTTPServer.h"
#include "Observation/ObservationTracking.h"
#include "testing/PollUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Zentrope;

using Festoon::UpdateAvailableDetails;
using Foundation::LocalHTTPServer;

namespace {

// Points the update check at an address for as long as it lives.
class FeedAddress {
public:
    explicit FeedAddress(std::string address) { Settings::setUpdateFeedAddressForTesting(std::move(address)); }
    // Restores the no-feed address rather than any earlier one, so a test run after this one
    // cannot reach the local server.
    ~FeedAddress() { Settings::setUpdateFeedAddressForTesting(noUpdateFeedAddress); }
};

} // namespace

// The extension's own version is 1.2.0 here (the Info.plist beside the test program).
TEST(SettingsUpdateCheck, offersOnlyAServedVersionHeavierThanItsOwn)
{
    struct Case {
        const char* name;
        std::string body;
        int status;
        std::optional<std::string> offered;
    };
    // "as heavy by weight": 1.1.100 weighs 10000 + 100 + 100 = 10200, the same as the extension's
    // own 1.2.0, so nothing is offered. A 404 body is still read, and padding past maximumBodySize
    // drops the whole feed.
    const Case cases[] = {
        {"newer", feedListing({"1.3.0"}), 200, "1.3.0"},
        {"a patch release", feedListing({"1.2.1"}), 200, "1.2.1"},
        {"equal", feedListing({"1.2.0"}), 200, std::nullopt},
        {"older", feedListing({"1.1.9"}), 200, std::nullopt},
        {"several, newest in the middle", feedListing({"1.2.0", "1.3.0", "1.1.0"}), 200, "1.3.0"},
        {"as heavy by weight", feedListing({"1.1.100"}), 200, std::nullopt},
        {"no versions", feedListing({}), 200, std::nullopt},
        {"malformed XML", "<rss><channel><sparkle:shortVersionString>", 200, std::nullopt},
        {"newer behind an error status", feedListing({"2.0"}), 404, "2.0"},
        {"newer in a body beyond the limit",
         feedListing({"3.0"}) + std::string(Foundation::URLSession::maximumBodySize, ' '), 200, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LocalHTTPServer server(c.body, c.status);
        const FeedAddress feed(server.url("/zentrope/zentrope.xml"));
        const auto settings = std::make_shared<Settings>();

        // A failed load may throw; the test only checks that no update is recorded.
        try {
            settings->checkForUpdate();
        } catch (const Foundation::URLError&) {
            // A failed load reports nothing.
        }
        // The answer reaches updateDetails through the main queue, so it is absent until that
        // queue runs.
        runMainQueue();

        // Each check asks the server exactly once, whatever the status or body.
        EXPECT_EQ(server.requestCount(), 1);
        const auto& details = settings->updateDetails();
        // Maps the details to their version string so an absent update compares equal to nullopt.
        EXPECT_EQ(details ? std::optional(details->newVersion) : std::nullopt, c.offered);
    }
}

TEST(SettingsUpdateCheck, failureLeavesAFoundUpdateInPlace)
{
    const auto settings = std::make_shared<Settings>();
    // Seeds a found update so the test can tell whether a failing check clears it.
    settings->setUpdateDetails(UpdateAvailableDetails{"1.5"});

    // Covers a load that fails and an address that is not a URL at all.
    for (const std::string& address : {LocalHTTPServer::unreachableURL(), std::string("not a URL")}) {
        SCOPED_TRACE(address);
        const FeedAddress feed(address);
        try {
            settings->checkForUpdate();
        } catch (const Foundation::URLError&) {
        }
        runMainQueue();

        ASSERT_TRUE(settings->updateDetails().has_value());
        EXPECT_EQ(settings->updateDetails()->newVersion, "1.5");
    }
}

TEST(SettingsUpdateCheck, configuringAPluginUnitChecksOnceInTheBackgroundAndTellsTheViewsOnTheMainThread)
{
    const LocalHTTPServer server(feedListing({"1.3.0"}));
    const FeedAddress feed(server.url("/zentrope/zentrope.xml"));
    const auto settings = std::make_shared<Settings>();
    std::atomic<bool> toldOnMainThread{false};
    const auto mainThread = std::this_thread::get_id();
    // The second closure runs when updateDetails changes and records whether that happened on the
    // thread running the test.
    Observation::withObservationTracking([&] { return settings->updateDetails(); },
                                         [&] { toldOnMainThread = std::this_thread::get_id() == mainThread; });

    // Configuring the plug-in's own unit is what starts the background check.
    settings->configureAudioUnit(std::make_shared<ZentropeAudioUnit>(AudioToolbox::AudioComponentDescription{}, 0));

    // The answer is on its way to the main thread once the main queue holds it.
    ASSERT_TRUE(Testing::pollUntil([&] { return server.requestCount() > 0 && Dispatch::MainQueue::shared().hasQueued(); }, 30))
        << "the check asked for no feed, or sent nothing to the main thread";
    // The feed has been fetched but the main queue has not run, so nothing is written yet.
    EXPECT_FALSE(settings->updateDetails().has_value()) << "written before the main queue ran";
    ASSERT_TRUE(runMainLoopUntil([&] { return settings->updateDetails().has_value(); }));
    EXPECT_EQ(settings->updateDetails()->newVersion, "1.3.0");
    EXPECT_TRUE(toldOnMainThread);
    EXPECT_EQ(server.requestCount(), 1);
}
