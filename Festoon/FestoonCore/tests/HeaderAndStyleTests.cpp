/*
 * Checks the plugin header and the three button styles by rendering them in a test host and
 * inspecting the texts, pictures, colours, frames and recorded drawing. The workspace's URL opener
 * is replaced for the life of each test fixture, so clicks that open links are recorded instead of
 * acted on. Each header test uses an indexed "Wave" parameter with three value strings that become
 * tabs.
 */
#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/MakerLinks.h"
#include "Festoon/FestoonCore/ModernButtonStyle.h"
#include "Festoon/FestoonCore/PluginHeaderView.h"
#include "Festoon/FestoonCore/ResourceViews.h"
#include "Festoon/FestoonCore/SettingsButtonStyle.h"
#include "Festoon/FestoonCore/UpdateButtonStyle.h"
#include "Festoon/FestoonCore/tests/support/BuiltExtension.h"
#include "Festoon/FestoonCore/tests/support/ParameterFixture.h"

#include "AppKit/NSWorkspace.h"
#include "SwiftUI/Button.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/testing/HostingTester.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Festoon {
namespace {

using namespace AudioToolbox;
using namespace testing;
using ::testing::ElementsAre;
using SwiftUI::Color;
using SwiftUI::HostingTester;
using SwiftUI::View;
using ParamBinding = SwiftUI::Binding<std::shared_ptr<AudioParameter>>;

// Catches the URLs the workspace is asked to open.
struct OpenedURLs {
    // The replacement opener records each URL's absolute string and reports success.
    OpenedURLs()
    {
        AppKit::NSWorkspace::shared().setURLOpenerForTesting([this](const Foundation::URL& url) {
            urls.push_back(url.absoluteString());
            return true;
        });
    }
    // The opener is removed when the fixture is destroyed, so a later test does not record into a
    // vector that no longer exists.
    ~OpenedURLs() { AppKit::NSWorkspace::shared().setURLOpenerForTesting(nullptr); }
    std::vector<std::string> urls;
};

// Dereferenced at once; the literal is expected to parse.
const Foundation::URL updateURL = *Foundation::URL::withString("zentrope://openAndUpdate");

// Base classes are built in order, so the extension bundle is already the main bundle and the URLs
// are already caught before the header is built in tester.
struct HeaderTest : BuiltExtensionAsMainBundle, ParameterFixture, OpenedURLs {
    explicit HeaderTest(std::optional<UpdateAvailableDetails> details,
                        std::optional<std::vector<std::string>> tabs = std::vector<std::string>{"Saw", "Square", "Tri"})
        : ParameterFixture(makeParameter(kAudioUnitParameterUnit_Indexed, 0, 2, 0, "Wave", AudioParameter::ValueIncrement::linear(),
                                         std::move(tabs)))
        , tester(PluginHeaderView(updateURL, "1.2.3", ParamBinding::constant(param), FestoonFont::dosisLight, std::move(details),
                                  [] { return SwiftUI::Text("Menu"); }),
                 {600, 100})
    {}

    // Dereferences the lookup, so the text must be on screen.
    std::optional<Color> colorOf(const char* text) const { return tester.findText(text)->node->environment().foregroundColor; }

    HostingTester tester;
};

// The tab names are shown in upper case. Without update details the version appears in the version
// colour and the Dosis-Light font. With details it is replaced by "3.0 AVAILABLE" in the kit's
// background colour, and clicking that opens the update URL given to the header.
TEST(PluginHeaderView, showsTheVersionUntilAnUpdateIsKnownThenAButtonThatOpensTheUpdateURL)
{
    HeaderTest plain(std::nullopt);
    EXPECT_THAT(plain.tester.texts(), ElementsAre("SAW", "SQUARE", "TRI", "1.2.3", "Menu"));
    EXPECT_EQ(plain.colorOf("1.2.3"), color(ColorResources::versionInfo()));
    EXPECT_EQ(plain.tester.findText("1.2.3")->node->environment().font.name(), "Dosis-Light");

    HeaderTest update(UpdateAvailableDetails{"3.0"});
    EXPECT_THAT(update.tester.texts(), ElementsAre("SAW", "SQUARE", "TRI", "3.0 AVAILABLE", "Menu"));
    EXPECT_EQ(update.colorOf("3.0 AVAILABLE"), color(ColorResources::background()));
    update.tester.click(*update.tester.findText("3.0 AVAILABLE"));
    EXPECT_THAT(update.urls, ElementsAre("zentrope://openAndUpdate"));
}

// In a 600-point-wide host the bar is 46 points high, the menu ends 16 points short of the right
// edge, at 584, and the logo starts 8 points from the left.
TEST(PluginHeaderView, isFortySixPointsHighAcrossTheWidthWithTheMenuSixteenPointsFromTheRight)
{
    HeaderTest header(std::nullopt);
    const SwiftUI::FoundView bar = *header.tester.findView<PluginHeaderView>();
    EXPECT_EQ(bar.frame.size, (SwiftUI::CGSize{600, 46}));
    EXPECT_DOUBLE_EQ(header.tester.findText("Menu")->frame.maxX(), 600 - 16);
    EXPECT_DOUBLE_EQ(header.tester.findImage("varnholt-logo")->frame.minX(), 8);
}

// Clicking the third tab sends one change to 2 and lights that tab. At 1.5, which is no tab's
// index, every tab is drawn unselected.
TEST(PluginHeaderView, tabClickSendsOneChangeAndLightsThatTab)
{
    HeaderTest header(std::nullopt);
    header.tester.click(*header.tester.findText("TRI"));
    EXPECT_THAT(header.events(), ElementsAre(change(2)));
    EXPECT_EQ(header.colorOf("TRI"), color(ColorResources::tabSelected()));
    EXPECT_EQ(header.colorOf("SAW"), color(ColorResources::tabUnselected()));
    EXPECT_EQ(header.tester.findText("TRI")->node->environment().font.size(), 16);

    header.setValue(1.5f);
    header.tester.settle();
    for (const char* tab : {"SAW", "SQUARE", "TRI"})
        EXPECT_EQ(header.colorOf(tab), color(ColorResources::tabUnselected())) << tab;
}

// Without value strings no tabs are drawn, leaving just the version and the menu.
TEST(PluginHeaderView, withoutValueStringsHasNoTabsAndTheLogoStillOpensTheMakersSite)
{
    HeaderTest header(std::nullopt, std::nullopt);
    EXPECT_THAT(header.tester.texts(), ElementsAre("1.2.3", "Menu"));
    header.tester.click(*header.tester.findImage("varnholt-logo"));
    EXPECT_THAT(header.urls, ElementsAre(MakerLinks::varnholtSite().absoluteString()));
}

// Without a menu closure the version takes the menu's place, ending at 600 - 16.
TEST(PluginHeaderView, madeWithoutAMenuEndsWithTheVersion)
{
    const BuiltExtensionAsMainBundle bundle;
    ParameterFixture fixture(makeParameter(kAudioUnitParameterUnit_Indexed, 0, 2, 0));
    HostingTester tester(PluginHeaderView(updateURL, "1.2.3", ParamBinding::constant(fixture.param), FestoonFont::rocket, std::nullopt),
                         {600, 100});
    EXPECT_THAT(tester.texts(), ElementsAre("1.2.3"));
    EXPECT_DOUBLE_EQ(tester.findText("1.2.3")->frame.maxX(), 600 - 16);
}

// Comparing addresses from two calls shows each link is a single stored URL.
TEST(MakerLinks, areMadeOnceAsValidURLs)
{
    for (const auto link : {MakerLinks::varnholtSite, MakerLinks::varnholtMastodonAccount, MakerLinks::varnholtContactPage}) {
        EXPECT_EQ(&link(), &link());
        EXPECT_EQ(link().scheme(), "https");
    }
}

// A button dressed in a style, alone in a host.
struct StyledButton : BuiltExtensionAsMainBundle {
    // The button sits alone in a 200 by 100 point host, with the extension's bundle as the main
    // bundle because it is a base.
    template <class Style>
    explicit StyledButton(Style style)
        : tester(SwiftUI::Button([] {}, SwiftUI::Text("Label")).buttonStyle(std::move(style)), {200, 100})
    {}

    SwiftUI::FoundView label() const { return *tester.findText("Label"); }
    // Collects picture names by index until a lookup finds none.
    std::vector<std::string> images() const
    {
        std::vector<std::string> names;
        for (std::size_t index = 0; tester.findImage("", index); ++index)
            names.push_back(tester.findImage("", index)->text);
        return names;
    }
    // Presses without releasing, so the pressed art can be inspected.
    void press() { tester.press(label().center()); }

    HostingTester tester;
};

// The off key keeps the button-text colour instead of the given red. The key picture is 27 points
// high, and the label sits 2 points below the picture's middle. The on key switches to its own
// pictures and shows the label in red.
TEST(ModernButtonStyle, drawsTheKeyForItsOnStateAndThePressWithTheLabelTwoPointsDown)
{
    const Color red(1, 0, 0);
    StyledButton off(ModernButtonStyle(false, red));
    EXPECT_THAT(off.images(), ElementsAre("modern-button"));
    off.press();
    EXPECT_THAT(off.images(), ElementsAre("modern-button-down"));
    EXPECT_EQ(off.label().node->environment().foregroundColor, color(ColorResources::buttonText())) << "not its colour while off";
    EXPECT_EQ(off.tester.findImage("modern-button")->frame.height(), 27);
    EXPECT_DOUBLE_EQ(off.label().center().y - off.tester.findImage("modern-button")->center().y, 2);

    StyledButton on(ModernButtonStyle(true, red));
    EXPECT_THAT(on.images(), ElementsAre("modern-button-on"));
    EXPECT_EQ(on.label().node->environment().foregroundColor, red);
    on.press();
    EXPECT_THAT(on.images(), ElementsAre("modern-button-on-down"));
}

// The label drops 2 points below the picture's middle only for Rocket, and 0 for Dosis-Light. The
// style sets the text colour but leaves the font as the caller's default body font.
TEST(SettingsButtonStyle, dropsTheLabelTwoPointsOnlyForRocket)
{
    for (const auto& [font, drop] : {std::pair{FestoonFont::dosisLight, 0.0}, {FestoonFont::rocket, 2.0}}) {
        StyledButton button{SettingsButtonStyle(font)};
        EXPECT_DOUBLE_EQ(button.label().center().y - button.tester.findImage("settings-button")->center().y, drop);
        EXPECT_EQ(button.label().node->environment().foregroundColor, color(ColorResources::buttonText()));
        EXPECT_EQ(button.label().node->environment().font, SwiftUI::Font::body()) << "the caller's font";
        EXPECT_THAT(button.images(), ElementsAre("settings-button"));
        button.press();
        EXPECT_THAT(button.images(), ElementsAre("settings-button-down"));
    }
}

// Only one fill is drawn, and its bounds come from the padding: 8 points wider than the text and 2
// points taller. Opacity is 0.8 only while the press lasts.
TEST(UpdateButtonStyle, setsTheLabelInRocketOnARoundedFillAt80PercentWhilePressed)
{
    StyledButton button{UpdateButtonStyle()};
    const SwiftUI::EnvironmentValues& label = button.label().node->environment();
    EXPECT_EQ(label.font.name(), "Rocket");
    EXPECT_EQ(label.font.size(), 13);
    EXPECT_EQ(label.foregroundColor, color(ColorResources::background()));
    EXPECT_EQ(button.label().node->opacity(), 1.0);

    const auto fills = [&] {
        std::vector<CoreGraphics::CGRecordedCall> result;
        for (const auto& call : button.tester.record())
            if (call.kind == CoreGraphics::CGRecordedCall::Kind::fill)
                result.push_back(call);
        return result;
    };
    ASSERT_EQ(fills().size(), 1u);
    const SwiftUI::CGRect lozenge = fills().front().path.boundingBox();
    const SwiftUI::CGRect text = button.label().frame;
    EXPECT_DOUBLE_EQ(lozenge.width(), text.width() + 8);
    EXPECT_DOUBLE_EQ(lozenge.height(), text.height() + 2);
    EXPECT_EQ(fills().front().color, color(ColorResources::updateBackground()).resolve());

    button.press();
    EXPECT_EQ(button.label().node->opacity(), 0.8);
    button.tester.release(button.label().center());
    EXPECT_EQ(button.label().node->opacity(), 1.0);
}

} // namespace
} // namespace Festoon
