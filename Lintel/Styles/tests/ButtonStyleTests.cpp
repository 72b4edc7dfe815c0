/*
 * Hosts a button in each of the two Tessel styles and checks what the label and bezel come out as:
 * the font, the text colour and its alpha for each press and enabled state, the bezel image name,
 * the frame sizes against the bezel art, and that a disabled button ignores clicks. Every test
 * first makes the built application the main bundle so the catalogue images and colours resolve.
 */
#include "Lintel/Styles/tests/support/BuiltApplication.h"

#include "Lintel/Styles/DefaultTesselButtonStyle.h"
#include "Lintel/Styles/LTImagesAK.h"
#include "Lintel/Styles/Styles.h"
#include "Lintel/Styles/VarnholtButtonStyle.h"

#include "SwiftUI/Button.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/testing/HostingTester.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using namespace Lintel;
using SwiftUI::Font;

// Chooses the style HostedButton applies; the two differ in font and in whether disabling dims the
// label.
enum class Look { defaultTessel, varnholt };

struct HostedButton {
    // A label framed to `labelWidth`, or at its own width when none is given.
    HostedButton(Look look, bool enabled, std::optional<SwiftUI::CGFloat> labelWidth = std::nullopt)
        : tester(styled(look, labelWidth).disabled(!enabled), {240, 100})
    {}

    // Wraps the label in a fixed-width frame only when a width is given, then applies the chosen
    // style; disabling is added afterwards, in the constructor.
    static SwiftUI::View styled(Look look, std::optional<SwiftUI::CGFloat> labelWidth)
    {
        const SwiftUI::View label = SwiftUI::Text("Label");
        const SwiftUI::View button = SwiftUI::Button([] {}, labelWidth ? label.frame(labelWidth, std::nullopt) : label);
        return look == Look::varnholt ? button.buttonStyle(VarnholtButtonStyle()) : button.buttonStyle(DefaultTesselButtonStyle());
    }

    SwiftUI::FoundView label() const { return *tester.findText("Label"); }
    // The bezel is the hosted image view, and its text is the asset name it was made from, which
    // the tests compare with catalogue names.
    std::string background() const { return tester.findImage("")->text; }
    SwiftUI::FoundView button() const
    {
        return *tester.findButton();
    }

    SwiftUI::HostingTester tester;
};

struct LookCase {
    Look look;
    bool pressed;
    bool enabled;
    Font font;
    // Called only inside the loop, after the built application has become the main bundle.
    const Styles::AppKitColor& (*textColor)();
    // Multiplies the expected colour's alpha: 0.5 for a disabled default Tessel button, 1 wherever
    // the label is not dimmed.
    double opacity;
    const char* background;
};

TEST(TesselButtonStyles, dressTheLabelByPressAndEnabledState)
{
    useBuiltApplicationAsMainBundle();
    const Font regular11 = Font::system(11, Font::Weight::regular);
    const Font boldRounded12 = Font::system(12, Font::Weight::bold, Font::Design::rounded);
    // Pressing swaps the text colour to the highlighted one and the bezel to lui-button-down in
    // both looks; only the default Tessel look halves the alpha when disabled, so a disabled
    // pressed default button expects the highlighted colour at half alpha.
    const LookCase cases[] = {
        {Look::defaultTessel, false, true, regular11, Styles::Control::textColor, 1, "lui-button"},
        {Look::defaultTessel, true, true, regular11, Styles::Control::highlightedTextColor, 1, "lui-button-down"},
        {Look::defaultTessel, false, false, regular11, Styles::Control::textColor, 0.5, "lui-button"},
        {Look::defaultTessel, true, false, regular11, Styles::Control::highlightedTextColor, 0.5, "lui-button-down"},
        {Look::varnholt, false, true, boldRounded12, Styles::Control::textColor, 1, "lui-button"},
        {Look::varnholt, true, true, boldRounded12, Styles::Control::highlightedTextColor, 1, "lui-button-down"},
        {Look::varnholt, false, false, boldRounded12, Styles::Control::textColor, 1, "lui-button"},
        {Look::varnholt, true, false, boldRounded12, Styles::Control::highlightedTextColor, 1, "lui-button-down"},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "varnholt " << (c.look == Look::varnholt) << " pressed " << c.pressed
                                        << " enabled " << c.enabled);
        HostedButton hosted(c.look, c.enabled);
        // A disabled button is pressed as well, and the table still expects the highlighted colour
        // and the down bezel for it.
        if (c.pressed)
            hosted.tester.press(hosted.label().center());
        // Font and colour are read from the environment the label's node receives from the style.
        const SwiftUI::EnvironmentValues& environment = hosted.label().node->environment();
        EXPECT_EQ(environment.font, c.font);
        const auto expected = c.textColor()->cgColor();
        ASSERT_TRUE(environment.foregroundColor.has_value());
        // The expected colour is the catalogue colour with its alpha scaled; an alpha of 1 with
        // opacity 0.5 expects 0.5.
        EXPECT_EQ(environment.foregroundColor->resolve(), expected.copy(expected.alpha() * c.opacity));
        EXPECT_EQ(hosted.background(), c.background);
    }
}

TEST(TesselButtonStyles, layOutFourPointsNarrowerThanTheirBackgroundAndTwentyFourHigh)
{
    useBuiltApplicationAsMainBundle();
    for (Look look : {Look::defaultTessel, Look::varnholt}) {
        HostedButton hosted(look, true);
        const SwiftUI::FoundView button = hosted.button();
        const SwiftUI::FoundView background = *hosted.tester.findImage("");
        EXPECT_DOUBLE_EQ(button.frame.width(), background.frame.width() - 4);
        EXPECT_DOUBLE_EQ(button.frame.height(), 24);
        EXPECT_DOUBLE_EQ(background.center().x, hosted.label().center().x);
    }
}

TEST(TesselButtonStyles, theBezelSpansAWideLabelAndAShortTitleWidensTheButtonToTheArt)
{
    useBuiltApplicationAsMainBundle();
    // The natural width of the lui-button art; the label widths below are half of it and three
    // times it.
    const SwiftUI::CGFloat art = LTImagesAK::button()->size().width;
    for (Look look : {Look::defaultTessel, Look::varnholt}) {
        for (SwiftUI::CGFloat labelWidth : {art / 2, art * 3}) {
            SCOPED_TRACE(testing::Message() << "varnholt " << (look == Look::varnholt) << " label " << labelWidth);
            HostedButton hosted(look, true, labelWidth);
            const SwiftUI::FoundView bezel = *hosted.tester.findImage("");
            const SwiftUI::FoundView button = hosted.button();
            // The bezel takes the wider of label and art: with art width w, a label of w/2 gives a
            // bezel w wide, and a label of 3w gives 3w.
            EXPECT_DOUBLE_EQ(bezel.frame.width(), std::max(labelWidth, art));
            EXPECT_DOUBLE_EQ(bezel.frame.height(), 24);
            // Only the 2-point overhang on each side reaches past the button, never more.
            EXPECT_DOUBLE_EQ(button.frame.width(), bezel.frame.width() - 4);
            EXPECT_DOUBLE_EQ(bezel.center().x, button.center().x);
        }
    }
}

// Built directly rather than through HostedButton so the action can count clicks, and the count
// must stay zero.
TEST(TesselButtonStyles, aDisabledButtonDoesNothingWhenClicked)
{
    useBuiltApplicationAsMainBundle();
    int clicks = 0;
    SwiftUI::HostingTester tester(SwiftUI::Button([&] { ++clicks; }, SwiftUI::Text("Label"))
                                      .buttonStyle(DefaultTesselButtonStyle())
                                      .disabled(true),
                                  {200, 100});
    tester.click(*tester.findText("Label"));
    EXPECT_EQ(clicks, 0);
}

} // namespace
