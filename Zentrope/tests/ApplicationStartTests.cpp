/*
 * Tests the application's start without a display: construction, font registration, URL handling
 * by the delegate, dark appearance and the scene's window and menu. Recording doubles count update
 * checks and About requests instead of acting on them. The fixture installs a recording
 * application as the shared one for each test and removes it afterwards, so menu actions and
 * delegate calls land in counters the tests read.
 */
#include "Zentrope/ZentropeApp.h"

#include "ZentropeExtension/Editor/MakerAddresses.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSMenuItem.h"
#include "Festoon/FestoonCore/tests/support/FontMatch.h"
#include "Foundation/Bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Zentrope;

namespace {

// Counts the update checks requested of it.
class RecordingUpdaterController final : public Sparkle::SPUStandardUpdaterController {
public:
    // It has no delegate, since only the count of checks matters here.
    RecordingUpdaterController() : SPUStandardUpdaterController(false, nullptr, nullptr) {}
    void checkForUpdates(const std::shared_ptr<AppKit::NSObject>& sender) override
    {
        // The menu item and the delegate both call with a null sender, so any other sender is a
        // failure.
        EXPECT_EQ(sender, nullptr);
        ++checks;
    }
    int checks = 0;
};

// Keeps what the About item asks of the application.
class RecordingApplication final : public AppKit::NSApplication {
public:
    void orderFrontStandardAboutPanel(const std::shared_ptr<AppKit::NSObject>& sender) override
    {
        EXPECT_EQ(sender, nullptr);
        ++aboutPanels;
    }
    int aboutPanels = 0;
};

class ApplicationTest : public ::testing::Test {
protected:
    // Installing it makes `NSApplication::shared()` return this recorder, so the About item's
    // closure and the delegate's appearance change reach it.
    void SetUp() override { AppKit::NSApplication::setShared(application); }
    // Clearing it keeps one test's recorder from leaking into the next test.
    void TearDown() override { AppKit::NSApplication::setShared(nullptr); }

    std::shared_ptr<RecordingApplication> application = std::make_shared<RecordingApplication>();
};

// An unparsable text is reported, but a "none:" URL is returned so the table loop can go on to the
// next case.
Foundation::URL url(const char* text)
{
    auto made = Foundation::URL::withString(text);
    EXPECT_TRUE(made) << text;
    return made ? *made : *Foundation::URL::withString("none:");
}

// Separators become "-", so a whole menu compares as one vector of strings.
std::vector<std::string> titles(const AppKit::NSMenu& menu)
{
    std::vector<std::string> result;
    for (const auto& item : menu.items())
        result.push_back(item->isSeparatorItem() ? "-" : item->title());
    return result;
}

} // namespace

TEST_F(ApplicationTest, startsTheUpdaterWithTheHelperAsItsDelegateBeforeAnythingElseRuns)
{
    const ZentropeApp app;

    ASSERT_NE(app.sparkleHelper->updaterController, nullptr);
    EXPECT_TRUE(app.sparkleHelper->updaterController->updater().isStarted());
    EXPECT_EQ(app.appDelegate.wrappedValue()->sparkleHelper, app.sparkleHelper);
    EXPECT_EQ(application->delegate(), app.appDelegate.wrappedValue());
    // The updater asks the helper for the feed, which the plug-in's check reads too.
    EXPECT_EQ(app.sparkleHelper->feedURLString(app.sparkleHelper->updaterController->updater()),
              std::string(updateFeedAddress));
}

// The built bundle is made the main bundle only while the app is constructed. The registration it
// triggers outlasts the swap back, which the font match then checks.
TEST_F(ApplicationTest, makesTheKitsTitleFaceFromItsOwnBundleKnownAsItStarts)
{
    // The bundle the other tests found in place stays theirs afterwards.
    const auto previous = Foundation::Bundle::main();
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(ZENTROPE_APP_BUNDLE_DIR));
    const ZentropeApp app;
    Foundation::Bundle::setMainForTesting(previous);

    const FontMatch title = bestFontMatch("Rocket");
    EXPECT_EQ(title.family, "Rocket");
    EXPECT_EQ(title.file, std::filesystem::canonical(ZENTROPE_APP_BUNDLE_DIR
                                                     "/Contents/Resources/Festoon_FestoonCore.bundle/Fonts/LeagueSpartan-Bold.otf"));
}

// A URL counts only when its scheme is exactly "zentrope" and its host exactly "openAndUpdate".
// Path, query, user, port and fragment are ignored. A different case, percent-encoding, a missing
// "//", an empty host or a longer or shorter host each give no check.
TEST_F(ApplicationTest, checksOnceForEachURLWithExactlyTheSchemeAndHost)
{
    struct Case {
        const char* url;
        int checks;
    };
    const Case cases[] = {
        {"zentrope://openAndUpdate", 1},
        {"zentrope://openAndUpdate/anything?x=1", 1},
        {"zentrope://user@openAndUpdate:99/x#part", 1},
        {"zentrope://openandupdate", 0},
        {"zentrope://OpenAndUpdate", 0},
        {"Zentrope://openAndUpdate", 0},
        {"ZENTROPE://openAndUpdate", 0},
        {"zentrope:openAndUpdate", 0},
        {"zentrope://update", 0},
        {"zentrope://openAndUpdateNow", 0},
        {"zentrope://openAndUpdat", 0},
        {"zentrope://", 0},
        {"zentrope:///openAndUpdate", 0},
        {"zentrope://open%41ndUpdate", 0},
        {"zentropex://openAndUpdate", 0},
        {"https://openAndUpdate", 0},
        {"openAndUpdate", 0},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.url);
        // A fresh delegate and controller for each case keep the counts from adding up across
        // rows.
        AppDelegate delegate;
        delegate.sparkleHelper = std::make_shared<SparkleHelper>();
        const auto controller = std::make_shared<RecordingUpdaterController>();
        delegate.sparkleHelper->updaterController = controller;

        delegate.application(*application, {url(testCase.url)});

        EXPECT_EQ(controller->checks, testCase.checks);
    }
}

// Each call sends the same three URLs. The first has no helper and the second has a helper without
// a controller; neither may crash. Only the third counts, and there the first and third URLs
// match, so it makes 2 checks.
TEST_F(ApplicationTest, eachMatchingURLOfOneRequestChecksAndAMissingHelperOrControllerChecksNothing)
{
    AppDelegate delegate;
    const std::vector<Foundation::URL> urls{url("zentrope://openAndUpdate"), url("zentrope://elsewhere"),
                                            url("zentrope://openAndUpdate/again")};
    delegate.application(*application, urls);

    delegate.sparkleHelper = std::make_shared<SparkleHelper>();
    delegate.application(*application, urls);

    const auto controller = std::make_shared<RecordingUpdaterController>();
    delegate.sparkleHelper->updaterController = controller;
    delegate.application(*application, urls);
    EXPECT_EQ(controller->checks, 2);
}

// A notification whose object is not the application leaves the appearance unset; only the
// application's own notification sets DarkAqua.
TEST_F(ApplicationTest, turnsTheApplicationDarkOnlyWhenTheApplicationHasLaunched)
{
    AppDelegate delegate;
    delegate.applicationDidFinishLaunching({AppKit::NSApplicationDidFinishLaunchingNotification, std::make_shared<AppKit::NSObject>(), {}});
    EXPECT_EQ(application->appearance(), std::nullopt);

    delegate.applicationDidFinishLaunching({AppKit::NSApplicationDidFinishLaunchingNotification, application, {}});
    EXPECT_EQ(application->appearance(), AppKit::NSAppearanceNameDarkAqua);
}

TEST_F(ApplicationTest, showsOneFixedWindowAndPutsItsCommandsInPlaceOfTheAboutItem)
{
    const ZentropeApp app;
    const SwiftUI::Window scene = app.body();
    EXPECT_EQ(scene.title(), "Zentrope");
    EXPECT_EQ(scene.id(), "main");
    EXPECT_EQ(scene.style(), SwiftUI::WindowStyle::hiddenTitleBar);

    const auto window = scene.makeWindow();
    EXPECT_EQ(window->styleMask() & AppKit::NSWindowStyleMask::resizable, 0u);
    EXPECT_NE(window->styleMask() & AppKit::NSWindowStyleMask::fullSizeContentView, 0u);
    EXPECT_EQ(window->contentView()->frame().size, (CoreGraphics::CGSize{400, 572}));

    // The menu has About at index 0 and Check for Updates at index 2. Quit, at index 4, sits after
    // a second separator and is bound to Control+Q.
    const auto bar = scene.makeMainMenu("Zentrope");
    ASSERT_EQ(bar->items().size(), 1u);
    const auto& menu = *bar->items()[0]->submenu();
    EXPECT_EQ(titles(menu), (std::vector<std::string>{"About", "-", "Check for Updates\xE2\x80\xA6", "-", "Quit Zentrope"}));
    EXPECT_EQ(menu.items()[4]->keyEquivalent(), "q");
    EXPECT_EQ(menu.items()[4]->keyEquivalentModifierMask(), AppKit::NSEventModifierFlagControl);

    const auto controller = std::make_shared<RecordingUpdaterController>();
    // The controller is set after `body()` ran; the check still reaches it because the closure
    // holds the helper.
    app.sparkleHelper->updaterController = controller;
    for (const std::size_t index : {0u, 2u}) {
        const auto& item = menu.items()[index];
        // Sending each item's action through the application runs the closures `body()` built, as
        // a click would.
        EXPECT_TRUE(application->sendAction(*item->action(), item->target(), item));
    }
    EXPECT_EQ(application->aboutPanels, 1);
    EXPECT_EQ(controller->checks, 1);

    app.sparkleHelper->updaterController = nullptr;
    // With the controller cleared, the action is still sent and succeeds, but it checks nothing.
    EXPECT_TRUE(application->sendAction(*menu.items()[2]->action(), menu.items()[2]->target(), menu.items()[2]));
}
