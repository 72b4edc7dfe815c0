/*
 * Runs the standard updater controller against local HTTP servers and checks what the user is
 * shown. SetUp installs a main bundle written into a temporary folder, an alert runner that
 * records each alert and answers with its first button, a URL opener that records instead of
 * opening, and a log sink; TearDown undoes each of these. Tests call checkForUpdates and run the
 * main run loop until the expected alerts have come; one test calls loadFailure directly.
 */
#include "Sparkle/SPUStandardUpdaterController.h"

#include "AppKit/NSAlert.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSWindow.h"
#include "AppKit/NSWorkspace.h"
#include "Dispatch/MainQueue.h"
#include "Foundation/Bundle.h"
#include "Foundation/RunLoop.h"
#include "Foundation/SystemLog.h"
#include "Foundation/testing/LocalHTTPServer.h"
#include "testing/PollUntil.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

using namespace Sparkle;
using Foundation::LocalHTTPServer;

namespace {

// The application bundle checked for, made in the folder: Zentrope 1.2.0, build 7.
std::shared_ptr<Foundation::Bundle> applicationBundle(const std::filesystem::path& folder)
{
    // The bundle is a folder holding only an Info.plist. Its name and versions are what the alerts
    // quote, as in "You have version 1.2.0 (7)."
    const std::filesystem::path app = folder / "Zentrope.app";
    std::filesystem::create_directories(app / "Contents");
    std::ofstream(app / "Contents" / "Info.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>CFBundleName</key><string>Zentrope</string>
<key>CFBundleShortVersionString</key><string>1.2.0</string>
<key>CFBundleVersion</key><string>7</string>
</dict></plist>)";
    // Opened only after the file is complete: the temporary ofstream was flushed and closed at the
    // end of the previous statement.
    return Foundation::Bundle::open(app);
}

// A feed with one release: the given short version and build, then links. By default the links are
// a page link, which the tests that offer a release expect to be opened.
std::string feedListing(const std::string& shortVersion, const std::string& version,
                        const std::string& links = "<link>https://zentrope.example/download/</link>")
{
    return R"(<rss xmlns:sparkle="x"><channel><item><sparkle:shortVersionString>)" + shortVersion +
           "</sparkle:shortVersionString><sparkle:version>" + version + "</sparkle:version>" + links +
           "</item></channel></rss>";
}

class FeedDelegate : public SPUUpdaterDelegate {
public:
    explicit FeedDelegate(std::optional<std::string> feed) : feed(std::move(feed)) {}
    std::optional<std::string> feedURLString(SPUUpdater&) override
    {
        // Counts each time the updater asks for the feed address, once per check. Tests use it to
        // tell a new check from the one under way.
        ++asked;
        return feed;
    }
    std::optional<std::string> feed;
    int asked = 0;
};

struct Alert {
    std::string message;
    std::string information;
    std::vector<std::string> buttons;
};

// Stands in for the screen: keeps every alert and answers it with the first button; keeps every
// URL opened.
class UpdaterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Foundation::Bundle::setMainForTesting(applicationBundle(folder.path()));
        // Answering with the first button takes an offer's "Open Download Page", which is why an
        // offered page shows up in opened.
        AppKit::NSAlert::setModalRunner([this](const AppKit::NSAlert& alert) {
            alerts.push_back({alert.messageText(), alert.informativeText(), alert.buttonTitles()});
            return AppKit::NSAlertFirstButtonReturn;
        });
        // The call returns the opener it replaces, kept for TearDown. Returning true reports the
        // URL as opened.
        previousOpener = AppKit::NSWorkspace::shared().setURLOpenerForTesting([this](const Foundation::URL& url) {
            opened.push_back(url.absoluteString());
            return true;
        });
        previousSink = Foundation::setSystemLogSink([this](std::string_view message) { log.emplace_back(message); });
    }
    void TearDown() override
    {
        // The alert runner is cleared rather than restored, and the main bundle is reset to none.
        AppKit::NSAlert::setModalRunner({});
        AppKit::NSWorkspace::shared().setURLOpenerForTesting(previousOpener);
        Foundation::setSystemLogSink(previousSink);
        Foundation::Bundle::setMainForTesting(nullptr);
    }

    std::shared_ptr<SPUStandardUpdaterController> controllerFor(std::optional<std::string> feed)
    {
        // Each call replaces the delegate, so delegate always belongs to the newest controller.
        // Passing true starts the updater at once, unlike the test that passes false and later
        // calls startUpdater.
        delegate = std::make_shared<FeedDelegate>(std::move(feed));
        return std::make_shared<SPUStandardUpdaterController>(true, delegate, nullptr);
    }

    // Runs the main run loop until `count` alerts have been shown, or 30 seconds have gone by:
    // whether they were.
    [[nodiscard]] bool waitForAlerts(std::size_t count)
    {
        // Each poll runs the main run loop for 10 ms. Work queued for the main thread, such as the
        // check's result, gets done between polls.
        return Testing::pollUntil([&] { return alerts.size() >= count; }, 30, [] { Foundation::RunLoop::main().runFor(0.01); });
    }

    // The folder holds the bundle. As a member it outlives TearDown, which resets the main bundle
    // first.
    const Testing::TemporaryFolder folder;
    std::shared_ptr<FeedDelegate> delegate;
    std::vector<Alert> alerts;
    std::vector<std::string> opened;
    std::vector<std::string> log;
    AppKit::NSWorkspace::URLOpener previousOpener;
    Foundation::SystemLogSink previousSink;
};

} // namespace

TEST_F(UpdaterTest, aNewerReleaseIsOfferedWithItsPageAndNothingIsInstalled)
{
    // The server serves a feed listing 1.3.0 build 9, which is newer than the bundle's 1.2.0 build
    // 7.
    const LocalHTTPServer server(feedListing("1.3.0", "9"));
    const auto controller = controllerFor(server.url("/zentrope/zentrope.xml"));
    controller->checkForUpdates(nullptr);
    ASSERT_TRUE(waitForAlerts(1)) << "the check showed no alert";

    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "Zentrope 1.3.0 is available");
    EXPECT_NE(alerts[0].information.find("You have version 1.2.0 (7)."), std::string::npos);
    EXPECT_NE(alerts[0].information.find("does not download or install updates"), std::string::npos);
    // The first button is pressed, so the page link is opened. Nothing is downloaded, and the
    // server saw a single request.
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Open Download Page", "Not Now"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://zentrope.example/download/"}));
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(delegate->asked, 1);
    // The session has ended once the alert was answered.
    EXPECT_FALSE(controller->updater().sessionInProgress());
}

TEST_F(UpdaterTest, eachOutcomeIsToldPlainly)
{
    struct Case {
        const char* name;
        std::string body;
        int status;
        std::string message;
        std::string informationContains;
    };
    // Equal or older releases are up to date. A later build of an equal version is offered, and
    // "1.2" equals "1.2.0", so build 8 against 7 decides. The failures are a page listing no
    // release, text or XML the parser calls malformed, a feed cut short, a refused entity feed,
    // and an error status. Under 503, even a valid feed body fails.
    const Case cases[] = {
        {"the same version", feedListing("1.2.0", "7"), 200, "Zentrope is up to date",
         "Version 1.2.0 (7) is the newest version the update feed lists."},
        {"an older version", feedListing("1.1.0", "99"), 200, "Zentrope is up to date", "newest"},
        {"a new build of the same version", feedListing("1.2.0", "8"), 200, "Zentrope 1.2.0 (8) is available",
         "You have version 1.2.0 (7)."},
        {"a new build of the same version, spelled otherwise", feedListing("1.2", "8"), 200, "Zentrope 1.2 (8) is available",
         "You have version 1.2.0 (7)."},
        {"a page that is not a feed", "<html>Feed</html>", 200, "Zentrope could not check for updates",
         "lists no release with a version"},
        {"plain text", "Feed moved.\nSee elsewhere.", 200, "Zentrope could not check for updates",
         "could not be read: malformed XML at line 1: syntax error."},
        {"malformed XML", "<rss>\n<channel>\n</rss>", 200, "Zentrope could not check for updates",
         "could not be read: malformed XML at line 3: mismatched tag."},
        {"a feed cut short after a release", feedListing("1.1.0", "3").substr(0, 150), 200,
         "Zentrope could not check for updates", "could not be read: malformed XML at line 1"},
        {"a feed declaring an entity",
         R"(<!DOCTYPE rss [<!ENTITY v "1.3.0">]><rss><item><sparkle:shortVersionString>&v;</sparkle:shortVersionString></item></rss>)",
         200, "Zentrope could not check for updates", "was refused: it declares an entity, and entities are not expanded."},
        {"a page that is not there", "<html>Not Found</html>", 404, "Zentrope could not check for updates",
         "answered with HTTP status 404."},
        {"a server that failed", feedListing("1.3.0", "9"), 503, "Zentrope could not check for updates",
         "answered with HTTP status 503."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // alerts is cleared for each case but opened is not, so the check after the loop counts
        // across all cases.
        alerts.clear();
        const LocalHTTPServer server(c.body, c.status);
        const auto controller = controllerFor(server.url("/zentrope/zentrope.xml"));
        controller->checkForUpdates(nullptr);
        ASSERT_TRUE(waitForAlerts(1)) << "the check showed no alert";
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].message, c.message);
        EXPECT_NE(alerts[0].information.find(c.informationContains), std::string::npos) << alerts[0].information;
    }
    // Only the two later-build cases offer a release, and each opens the default page once.
    EXPECT_EQ(opened, std::vector<std::string>(2, "https://zentrope.example/download/")) << "only a release offered opens its page";
}

TEST_F(UpdaterTest, aFailedCheckSaysWhyAndNeverClaimsTheVersionIsTheNewest)
{
    // The check fails in three ways before any feed arrives: a server that cannot be reached, an
    // address that is not valid, and no address at all. Each message must say which.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {LocalHTTPServer::unreachableURL(), "The server of the update feed at http://127.0.0.1:"},
        {"not an address", "\"not an address\" is not a valid address"},
        {std::nullopt, "No update feed address is set."},
    };
    for (const auto& [feed, why] : cases) {
        SCOPED_TRACE(why);
        alerts.clear();
        const auto controller = controllerFor(feed);
        controller->checkForUpdates(nullptr);
        ASSERT_TRUE(waitForAlerts(1)) << "the check showed no alert";
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].message, "Zentrope could not check for updates");
        EXPECT_NE(alerts[0].information.find(why), std::string::npos) << alerts[0].information;
    }
}

// A feed that cannot be loaded is told in the updater's own words first, as a sentence, and then
// in the network library's.
TEST(UpdaterLoadFailure, saysWhatHappenedThenTheNetworkLibrarysDetail)
{
    using Code = Foundation::URLError::Code;
    // The code picks the sentence: timedOut gives "did not answer within 30 seconds" and
    // dataLengthExceedsMaximum gives "larger than 1 MB". The library's text follows "Details:"
    // with a full stop added.
    const std::string feed = "https://updates.example/zentrope/zentrope.xml";
    const std::tuple<Code, std::string, std::string> cases[] = {
        {Code::timedOut, "Operation timed out after 30001 milliseconds with 0 bytes received",
         "The server of the update feed at " + feed + " did not answer within 30 seconds. Details: Operation timed out "
         "after 30001 milliseconds with 0 bytes received."},
        {Code::dataLengthExceedsMaximum, "the body is larger than the session takes",
         "The update feed at " + feed + " is larger than 1 MB, so it was not read. Details: the body is larger than the "
         "session takes."},
        {Code::secureConnectionFailed, "OpenSSL/3.0.19: error:0A00010B:SSL routines::wrong version number",
         "A secure connection to the server of the update feed at " + feed + " could not be made. Details: "
         "OpenSSL/3.0.19: error:0A00010B:SSL routines::wrong version number."},
        {Code::cannotFindHost, "Could not resolve host: updates.example",
         "The server of the update feed at " + feed + " could not be found. Details: Could not resolve host: updates.example."},
    };
    for (const auto& [code, detail, told] : cases) {
        SCOPED_TRACE(detail);
        EXPECT_EQ(SPUUpdater::loadFailure(feed, Foundation::URLError(code, detail)), told);
    }
}

TEST_F(UpdaterTest, nothingIsCheckedBeforeTheUpdaterStartsAndOneCheckAnswersRequestsMadeDuringIt)
{
    const LocalHTTPServer server(feedListing("1.3.0", "9"));
    delegate = std::make_shared<FeedDelegate>(server.url("/zentrope/zentrope.xml"));
    // Passing false leaves the updater unstarted, so the first request is only logged: no alert,
    // and no request reaches the server.
    const auto controller = std::make_shared<SPUStandardUpdaterController>(false, delegate, nullptr);
    controller->checkForUpdates(nullptr);
    // The run loop runs for 0.2 s so that anything the request queued would have shown.
    Foundation::RunLoop::main().runFor(0.2);
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"Sparkle: checkForUpdates before startUpdater; no check is made"}));

    controller->startUpdater();
    // Two requests come before the result; the second joins the check under way, as the single
    // alert and single server request confirm.
    controller->checkForUpdates(nullptr);
    controller->checkForUpdates(nullptr);
    EXPECT_TRUE(controller->updater().sessionInProgress());
    ASSERT_TRUE(waitForAlerts(1)) << "the check showed no alert";
    // Running on after the first alert gives a second alert time to appear, had the second request
    // started its own check.
    Foundation::RunLoop::main().runFor(0.2);
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(server.requestCount(), 1);

    controller->checkForUpdates(nullptr);
    ASSERT_TRUE(waitForAlerts(2)) << "the second check showed no alert";
    EXPECT_EQ(alerts.size(), 2u) << "a request after the result is a new check";
}

TEST_F(UpdaterTest, aWindowShowsWhileTheFeedLoadsAnotherRequestBringsItForwardAndCancelEndsTheCheck)
{
    // The server keeps the load pending, so the check window stays up until it is cancelled.
    const Foundation::SilentHTTPServer silent;
    const auto controller = controllerFor(silent.url("/zentrope/zentrope.xml"));

    // An application window is made key first, so the check window's transient parent and the
    // return of key focus can be checked.
    const auto application = std::make_shared<AppKit::NSWindow>(CoreGraphics::CGRect{{}, {100, 100}}, AppKit::NSWindowStyleMask::titled);
    application->makeKeyAndOrderFront();
    controller->checkForUpdates(nullptr);
    const auto window = controller->updater().userDriver().updateCheckWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), "Checking for Updates\u2026");
    EXPECT_EQ(window->transientParent(), application);
    EXPECT_EQ(AppKit::NSApplication::shared()->keyWindow(), window);

    // Key focus moves back to the application window before the second request, so that request
    // must bring the same window forward again.
    application->makeKeyAndOrderFront();
    controller->checkForUpdates(nullptr);
    EXPECT_EQ(controller->updater().userDriver().updateCheckWindow(), window);
    EXPECT_EQ(AppKit::NSApplication::shared()->keyWindow(), window) << "the second request did not bring it forward";

    // An Escape key press on the window acts as its Cancel: the window hides, the updater drops
    // it, and the session ends without an alert.
    window->sendEvent(AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, 0, 0, "\x1b", false, 53, window));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(controller->updater().userDriver().updateCheckWindow(), nullptr);
    EXPECT_FALSE(controller->updater().sessionInProgress());
    EXPECT_EQ(AppKit::NSApplication::shared()->keyWindow(), application) << "the keyboard went nowhere";
    EXPECT_TRUE(alerts.empty());

    // A request after Cancel is a new check. Cancelled in turn, it shows no failure once the
    // server has gone with the test.
    controller->checkForUpdates(nullptr);
    const auto again = controller->updater().userDriver().updateCheckWindow();
    ASSERT_NE(again, nullptr);
    // A second feed request shows this is a new check, not the cancelled one.
    EXPECT_EQ(delegate->asked, 2);
    again->sendEvent(AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, 0, 0, "\x1b", false, 53, again));
    EXPECT_FALSE(controller->updater().sessionInProgress());
}

// The desktop's close of the window is its Cancel. A window gone without an answer (closed by
// other means) comes back at the next request, and its Cancel then ends the check.
TEST_F(UpdaterTest, theDesktopsCloseCancelsTheCheckAndAWindowClosedUnansweredComesBackWithItsCancel)
{
    const Foundation::SilentHTTPServer silent;
    const auto controller = controllerFor(silent.url("/zentrope/zentrope.xml"));
    controller->checkForUpdates(nullptr);
    const auto window = controller->updater().userDriver().updateCheckWindow();
    ASSERT_NE(window, nullptr);
    window->closeRequested();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(controller->updater().sessionInProgress());

    controller->checkForUpdates(nullptr);
    const auto closed = controller->updater().userDriver().updateCheckWindow();
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(delegate->asked, 2) << "the check was not cancelled";
    // close() takes the window away without Cancel, so the session is still in progress. The
    // request right after must reuse that check rather than ask for the feed again.
    closed->close();
    controller->checkForUpdates(nullptr);
    const auto again = controller->updater().userDriver().updateCheckWindow();
    ASSERT_NE(again, nullptr) << "the window did not come back";
    EXPECT_EQ(delegate->asked, 2) << "the check under way did not answer";
    again->sendEvent(AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, 0, 0, "\x1b", false, 53, again));
    EXPECT_FALSE(controller->updater().sessionInProgress());
}

// Cancel ends the check for good: what the feed answers after it, or a failure of its load,
// shows nothing.
TEST_F(UpdaterTest, afterCancelTheFeedsLateAnswerOrFailureShowsNothing)
{
    // Each pass builds its own silent server and controller. The server is held by unique_ptr so
    // the failure pass can destroy it mid-check.
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "a late answer" : "a late failure");
        auto silent = std::make_unique<Foundation::SilentHTTPServer>();
        const auto controller = controllerFor(silent->url("/zentrope/zentrope.xml"));
        controller->checkForUpdates(nullptr);
        const auto window = controller->updater().userDriver().updateCheckWindow();
        ASSERT_NE(window, nullptr);
        window->sendEvent(AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, 0, 0, "\x1b", false, 53, window));
        ASSERT_EQ(controller->updater().userDriver().updateCheckWindow(), nullptr);
        // Running the loop once with no time drains what the cancel queued, so any queued work
        // found afterwards is the load's end.
        Foundation::RunLoop::main().runFor(0);
        ASSERT_FALSE(Dispatch::MainQueue::shared().hasQueued());

        if (answers) {
            // answerLate answers the pending request with a newer release, which would have been
            // offered had the check not been cancelled.
            ASSERT_TRUE(silent->answerLate(feedListing("1.3.0", "9")));
        } else {
            silent.reset(); // the connection waiting in its backlog is refused
        }
        // The load's end comes to the main queue.
        ASSERT_TRUE(Testing::pollUntil([] { return Dispatch::MainQueue::shared().hasQueued(); }, 30));
        // The load's end runs here and must leave no alert, no window and no session.
        Foundation::RunLoop::main().runFor(0);
        EXPECT_TRUE(alerts.empty());
        EXPECT_EQ(controller->updater().userDriver().updateCheckWindow(), nullptr);
        EXPECT_FALSE(controller->updater().sessionInProgress());
    }
}

TEST_F(UpdaterTest, onlyAWebAddressFromTheFeedIsEverOpened)
{
    // Each case is a set of links for a 1.3.0 release and the one address that may be opened, or
    // none. An upper-case "HTTP" scheme counts as a web address, and a non-web link gives way to a
    // web enclosure.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"<link>HTTP://zentrope.example/page</link>", "HTTP://zentrope.example/page"},
        {R"(<link>file:///usr/bin/xterm</link><enclosure url="https://zentrope.example/Zentrope.zip"/>)",
         "https://zentrope.example/Zentrope.zip"},
        {"<link>file:///usr/bin/xterm</link>", std::nullopt},
        {R"(<enclosure url="zentrope-installer:run"/>)", std::nullopt},
        {"<link>javascript:alert(1)</link>", std::nullopt},
        {"<link>/home/user/installer.sh</link>", std::nullopt},
    };
    for (const auto& [links, expected] : cases) {
        SCOPED_TRACE(links);
        alerts.clear();
        opened.clear();
        const LocalHTTPServer server(feedListing("1.3.0", "9", links));
        const auto controller = controllerFor(server.url("/zentrope/zentrope.xml"));
        controller->checkForUpdates(nullptr);
        ASSERT_TRUE(waitForAlerts(1)) << "the check showed no alert";
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].message, "Zentrope 1.3.0 is available");
        if (expected) {
            EXPECT_EQ(opened, std::vector<std::string>{*expected});
        } else {
            EXPECT_TRUE(opened.empty());
            // With no web address the only button is OK, so pressing the first button opens
            // nothing.
            EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"OK"});
        }
    }
}
