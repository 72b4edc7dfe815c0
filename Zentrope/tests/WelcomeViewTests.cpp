/*
 * Tests the welcome window's content view against real and throwaway bundles, in a host window of
 * 400 by 572 points. A global environment makes the app's own bundle the main one. The version
 * test swaps in bundles built from plist text and puts the app's bundle back afterwards. The other
 * tests host the view, click its buttons with the workspace's URL opener replaced, and read the
 * laid-out frames and texts. The last test inspects the drawing calls recorded for the title.
 */
#include "Zentrope/ContentView.h"

#include "AppKit/NSWorkspace.h"
#include "CoreGraphics/CGRecordingContext.h"
#include "Foundation/Bundle.h"
#include "SwiftUI/testing/HostingTester.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <vector>

using namespace Zentrope;
using SwiftUI::HostingTester;

namespace {

// The application's own bundle is the main one for every test.
class ApplicationBundle : public testing::Environment {
public:
    // Runs once before any test, so every test that reads the main bundle sees the app's built
    // bundle unless it swaps another in.
    void SetUp() override { Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(ZENTROPE_APP_BUNDLE_DIR)); }
};

// Registered during static initialisation, before the test runner starts; the test framework takes
// ownership of the environment object.
const auto* const environment = testing::AddGlobalTestEnvironment(new ApplicationBundle);

// A bundle in the folder whose Info.plist holds the entries given as plist text.
std::shared_ptr<Foundation::Bundle> bundleWith(const std::filesystem::path& folder, const std::string& entries)
{
    const std::filesystem::path app = folder / "Zentrope.app";
    // Creates the bundle folder and its Contents folder, so the plist can be written even in a
    // fresh, empty temporary folder.
    std::filesystem::create_directories(app / "Contents");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the bundle is opened and reads the plist.
    std::ofstream(app / "Contents" / "Info.plist") << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" << entries
                                                   << "</dict></plist>";
    return Foundation::Bundle::open(app);
}

} // namespace

TEST(WelcomeView, showsTheVersionAndBuildWithAnEmptyPartForEachValueThatIsMissingOrNotText)
{
    struct Case {
        const char* entries;
        const char* line;
    };
    // Each case pairs plist entries with the expected line. Both strings present give "1.2 (345)"
    // and no entries give " ()". A short version stored as an integer counts as missing, giving "
    // (345)".
    const Case cases[] = {
        {"<key>CFBundleShortVersionString</key><string>1.2</string><key>CFBundleVersion</key><string>345</string>", "1.2 (345)"},
        {"", " ()"},
        {"<key>CFBundleShortVersionString</key><string>2.0</string>", "2.0 ()"},
        {"<key>CFBundleShortVersionString</key><integer>2</integer><key>CFBundleVersion</key><string>345</string>", " (345)"},
    };
    // Kept so the app's bundle can be made main again after the loop; otherwise later tests would
    // see the last temporary bundle.
    const auto application = Foundation::Bundle::main();
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.entries);
        // A fresh folder for each case, so no case's Info.plist is left over for the next.
        const Testing::TemporaryFolder folder;
        Foundation::Bundle::setMainForTesting(bundleWith(folder.path(), testCase.entries));
        EXPECT_EQ(ContentView::versionString(), testCase.line);
    }
    Foundation::Bundle::setMainForTesting(application);
}

TEST(WelcomeView, itsButtonsOpenTheMakersPagesEachBuiltOnce)
{
    std::vector<const Foundation::URL*> opened;
    // Records the address of each URL handed to the opener instead of opening it. The previous
    // opener is returned and put back before any assertion can stop the test.
    const auto previous = AppKit::NSWorkspace::shared().setURLOpenerForTesting([&](const Foundation::URL& url) {
        opened.push_back(&url);
        return false;
    });
    // 180 is the width the layout test finds for each button's bezel; the window is 400 by 572
    // points.
    HostingTester tester(ContentView{180}, {400, 572});

    tester.click(*tester.findText("Help"));
    // Clicked twice so the test can check that both clicks hand over the very same URL object.
    tester.click(*tester.findText("Help"));
    tester.click(*tester.findText("Varnholt Website"));
    AppKit::NSWorkspace::shared().setURLOpenerForTesting(previous);

    ASSERT_EQ(opened.size(), 3u);
    // Pointer equality shows the help URL is built once and reused, not rebuilt on every click.
    EXPECT_EQ(opened[0], &ContentView::helpURL());
    EXPECT_EQ(opened[1], &ContentView::helpURL());
    EXPECT_EQ(opened[0]->absoluteString(), "https://zentrope.example/help/zentrope/welcome/");
    EXPECT_EQ(opened[2]->absoluteString(), "https://zentrope.example/");
}

TEST(WelcomeView, laysTheTitleBlockTextsLogoAndButtonsOutDownTheWindow)
{
    HostingTester tester(ContentView{180}, {400, 572});

    const auto title = tester.findText("Zentrope");
    ASSERT_TRUE(title);
    // The title is centred across the 400-point width, and its centre sits 150 points down.
    EXPECT_NEAR(title->frame.midY(), 150, 1);
    EXPECT_NEAR(title->frame.midX(), 200, 1);

    // texts() returns every text in layout order, so this pins both the wording and the
    // top-to-bottom order.
    EXPECT_EQ(tester.texts(), (std::vector<std::string>{"Zentrope", "Zentrope is now available as an Audio Unit.",
                                                        "Keep this app in your applications folder.",
                                                        "To use Zentrope, insert it as", "a plugin on an audio track.",
                                                        ContentView::versionString(), "Help", "Varnholt Website"}));

    // Each button's title is 180 points wide, which the button style's padding of -2 on either
    // side lays out 4 points narrower; the row stands 14 points above the bottom.
    const auto help = tester.findButton(0);
    const auto website = tester.findButton(1);
    ASSERT_TRUE(help && website);
    EXPECT_EQ(help->frame.size.width, 176);
    EXPECT_EQ(website->frame.size.width, 176);
    // The bottom of the button row lies at 572 - 14 = 558, within half a point.
    EXPECT_NEAR(help->frame.maxY(), 572 - 14, 0.5);
    // The two centres summing to 400 means the pair is placed symmetrically about the window's
    // centre at 200.
    EXPECT_NEAR(help->frame.midX() + website->frame.midX(), 400, 0.5);

    // Each bezel spans its title's width, the longer title too.
    for (std::size_t index : {0u, 1u}) {
        // Bezels are found by image name and index: the first belongs to Help and the second to
        // the website button, matching findButton's order above.
        const auto bezel = tester.findImage("lui-button", index);
        const auto title = tester.findText(index == 0 ? "Help" : "Varnholt Website");
        ASSERT_TRUE(bezel && title);
        // The bezel keeps the full 180 although the button frame measured 176, and the title lies
        // strictly inside it on both sides.
        EXPECT_EQ(bezel->frame.size.width, 180) << title->text;
        EXPECT_LT(bezel->frame.minX(), title->frame.minX()) << title->text;
        EXPECT_GT(bezel->frame.maxX(), title->frame.maxX()) << title->text;
    }

    // The logo sits between the version line and the buttons, with equal space above and below.
    const auto version = tester.findText(ContentView::versionString());
    const auto logo = tester.findImage("window-varnholt");
    ASSERT_TRUE(version && logo);
    // The logo's top must lie at least 16 points below the version line, with half a point of
    // tolerance for rounding.
    EXPECT_GT(logo->frame.minY(), version->frame.maxY() + 16 - 0.5);
    EXPECT_LT(logo->frame.maxY(), help->frame.minY());
}

TEST(WelcomeView, theTitleCastsThreeShadowsOfOneInkTheWidestAndFaintestLast)
{
    HostingTester tester(ContentView{180}, {400, 572});
    // record() returns the drawing calls in the order they were made.
    const std::vector<CoreGraphics::CGRecordedCall> calls = tester.record();
    using Kind = CoreGraphics::CGRecordedCall::Kind;
    // Finds the first text call that draws the title; the shadow layers are ended right after it.
    const auto title = std::ranges::find_if(calls, [](const CoreGraphics::CGRecordedCall& call) {
        return call.kind == Kind::text && call.text.text == "Zentrope";
    });
    ASSERT_NE(title, calls.end());

    // Each shadow is cast by the title with the shadows inside it, the innermost first; offsets
    // point down in the view, so up is negative in the context's own space.
    std::vector<CoreGraphics::CGShadow> shadows;
    // Collects the shadow-carrying layer ends that directly follow the title call. It stops at the
    // first call that is not one, so shadows drawn later are not counted.
    for (auto call = std::next(title); call != calls.end() && call->kind == Kind::endLayer && call->shadow; ++call)
        shadows.push_back(*call->shadow);
    struct Expected {
        CoreGraphics::CGSize offset;
        CoreGraphics::CGFloat blur;
        CoreGraphics::CGFloat opacity;
    };
    // Innermost first: offsets grow 1, 2 and 4 points and blur 0, 1 and 4. The widest layer is
    // fainter, at 0.3 against 0.4.
    const Expected expected[] = {{{0, -1}, 0, 0.4}, {{0, -2}, 1, 0.4}, {{0, -4}, 4, 0.3}};
    ASSERT_EQ(shadows.size(), std::size(expected));
    for (std::size_t index = 0; index < shadows.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(shadows[index].offset, expected[index].offset);
        EXPECT_EQ(shadows[index].blur, expected[index].blur);
        EXPECT_NEAR(shadows[index].color.alpha(), expected[index].opacity, 1e-6);
        // Each colour, with its alpha set to 1, is compared with the first shadow's; this shows
        // all three share one ink and differ only in opacity.
        EXPECT_EQ(shadows[index].color.copy(1), shadows[0].color.copy(1)) << "one ink";
    }
}
