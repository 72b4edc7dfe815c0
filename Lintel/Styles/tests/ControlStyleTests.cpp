/*
 * Tests ControlStyle's choice of colour for each state, its default property values and its bezel
 * image lookup. Every colour in LabelledStyle is a distinct object tracked by address, so a
 * lookup's result tells which property it came from, while the default tests compare catalogue
 * colours by value and style objects by identity.
 */
#include "Lintel/Styles/ControlStyle.h"

#include "Lintel/Styles/LintelResources.h"
#include "LibraryStyleTest.h"
#include "StateImages.h"

#include "AppKit/NSColor.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Lintel {
namespace {

// A control style whose every colour is an object of its own, so a lookup's answer names the
// property it came from.
class LabelledStyle {
public:
    LabelledStyle()
    {
        style.setTextColor(label("textColor"));
        style.setSelectedTextColor(label("selectedTextColor"));
        style.setDisabledTextColor(label("disabledTextColor"));
        style.setHighlightedTextColor(label("highlightedTextColor"));
        style.setInvalidTextColor(label("invalidTextColor"));
        style.setBackgroundColor(label("backgroundColor"));
        style.setSelectedBackgroundColor(label("selectedBackgroundColor"));
        style.setDisabledBackgroundColor(label("disabledBackgroundColor"));
        style.setHighlightedBackgroundColor(label("highlightedBackgroundColor"));
        style.setInvalidBackgroundColor(label("invalidBackgroundColor"));
        style.setFocusRingColor(label("focusRingColor"));
        style.setInvalidFocusRingColor(label("invalidFocusRingColor"));
    }

    // at throws if the result is not one of the labelled objects, so a lookup returning null or
    // any other colour fails the test.
    std::string nameOf(const std::shared_ptr<AppKit::NSColor>& color) const { return names.at(color.get()); }

    ControlStyle style;

private:
    std::shared_ptr<AppKit::NSColor> label(const std::string& name)
    {
        // All labelled colours are the same opaque black, so only identity, never value, tells
        // them apart.
        auto color = std::make_shared<AppKit::NSColor>(0, 0, 0, 1);
        names[color.get()] = name;
        return color;
    }

    std::map<const AppKit::NSColor*, std::string> names;
};

struct ColorCase {
    std::int64_t state;
    const char* text;
    const char* background;
    const char* focusRing;
};

class ControlStyleColors : public test::LibraryStyleTest<::testing::TestWithParam<ColorCase>> {};

TEST_P(ControlStyleColors, testTheStateBitsInTheirOwnOrders)
{
    const ColorCase& row = GetParam();
    const LabelledStyle labelled;
    const StyledControlState state(row.state);

    EXPECT_EQ(labelled.nameOf(labelled.style.textColorFor(state)), row.text);
    EXPECT_EQ(labelled.nameOf(labelled.style.backgroundColorFor(state)), row.background);
    EXPECT_EQ(labelled.nameOf(labelled.style.focusRingColorFor(state)), row.focusRing);
}

// Read off the rows: text prefers disabled over selected and invalid, and selected over
// highlighted; background prefers invalid over disabled, selected over disabled, and highlighted
// over selected; on (32) and mixed (64) count as highlighted; the focus ring changes only with
// invalid (128); focused (16) alone changes nothing.
INSTANTIATE_TEST_SUITE_P(Table, ControlStyleColors,
    ::testing::Values(
        ColorCase{1, "textColor", "backgroundColor", "focusRingColor"},
        ColorCase{17, "textColor", "backgroundColor", "focusRingColor"},
        ColorCase{3, "disabledTextColor", "disabledBackgroundColor", "focusRingColor"},
        ColorCase{5, "selectedTextColor", "selectedBackgroundColor", "focusRingColor"},
        ColorCase{32, "highlightedTextColor", "highlightedBackgroundColor", "focusRingColor"},
        ColorCase{65, "highlightedTextColor", "highlightedBackgroundColor", "focusRingColor"},
        ColorCase{9 + 4, "selectedTextColor", "highlightedBackgroundColor", "focusRingColor"},
        ColorCase{2 + 128, "disabledTextColor", "invalidBackgroundColor", "invalidFocusRingColor"},
        ColorCase{1 + 16 + 128, "invalidTextColor", "invalidBackgroundColor", "invalidFocusRingColor"},
        ColorCase{1 + 2 + 4, "disabledTextColor", "selectedBackgroundColor", "focusRingColor"}),
    [](const ::testing::TestParamInfo<ColorCase>& info) { return "state" + std::to_string(info.param.state); });

using ControlStyleDefaults = test::LibraryStyleTest<>;

// Colours are compared by CGColor value, so the test does not depend on which object the style
// holds.
CoreGraphics::CGColor catalogueColor(const Foundation::ColorResource& resource)
{
    return AppKit::NSColor::named(resource)->cgColor();
}

TEST_F(ControlStyleDefaults, startsFromTheStyleConstantsAndFreshHighlightColours)
{
    const ControlStyle style;
    const ControlStyle other;

    EXPECT_EQ(style.backgroundColorFor(StyledControlState::defaultState)->cgColor(),
              catalogueColor(ColorResources::backgroundNormal()));
    EXPECT_EQ(style.textColor()->cgColor(), catalogueColor(ColorResources::grey85()));
    EXPECT_EQ(style.invalidTextColor()->cgColor(), catalogueColor(ColorResources::grey100()));
    EXPECT_EQ(style.invalidBackgroundColor()->cgColor(), catalogueColor(ColorResources::error()));
    EXPECT_EQ(style.focusRingColor()->cgColor(), catalogueColor(ColorResources::highlightSystem()));
    EXPECT_EQ(style.selectedBackgroundColor()->cgColor(), catalogueColor(ColorResources::highlightSystem()));
    // Focus ring and selected background share a value but are separate objects, and each style
    // makes its own focus ring, while the text colour is one object across styles.
    EXPECT_NE(style.focusRingColor(), style.selectedBackgroundColor());
    EXPECT_NE(style.focusRingColor(), other.focusRingColor());
    EXPECT_EQ(style.textColor(), other.textColor()) << "the constants are shared objects";
    // The AppKit bezel tiles while the SwiftUI bezel stretches; the two modes are separate
    // properties.
    EXPECT_EQ(style.bezelImageResizingMode(), AppKit::NSImageResizingMode::tile);
    EXPECT_EQ(style.swiftUIBezelImageResizingMode(), SwiftUI::ImageResizingMode::stretch);
    EXPECT_EQ(style.appearanceName(), AppKit::NSAppearanceNameDarkAqua);
    EXPECT_EQ(style.backgroundStyle(), AppKit::NSBackgroundStyle::emphasized);
    EXPECT_EQ(style.interiorBackgroundStyle(), AppKit::NSBackgroundStyle::emphasized);
    EXPECT_FALSE(style.opaque());
}

TEST_F(ControlStyleDefaults, selectedFontIsTheFontObjectUntilTheFontIsReplaced)
{
    ControlStyle style;
    const auto font = style.font();
    ASSERT_TRUE(font);
    EXPECT_EQ(style.selectedFont(), font);

    // selectedFont keeps the object it held from construction, so after the font is set to null it
    // still returns the original font.
    style.setFont(nullptr);

    EXPECT_EQ(style.selectedFont(), font);
}

TEST_F(ControlStyleDefaults, hasNoBezelImageUntilATableIsAssigned)
{
    ControlStyle style;
    for (std::int64_t raw : {0, 1, 9, 33, 255})
        EXPECT_EQ(style.bezelImageFor(StyledControlState(raw)), nullptr) << raw;

    // With keys 1, 40, 32 and 8, state 41 picks 40, which covers two of its non-default bits, and
    // disabled state 3 matches only the default key 1.
    style.setBezelImages(test::tableOfKeys({1, 40, 32, 8}));

    EXPECT_EQ(test::nameOf(style.bezelImageFor(StyledControlState(41))), "40");
    EXPECT_EQ(test::nameOf(style.bezelImageFor(StyledControlState(3))), "1");
}

} // namespace
} // namespace Lintel
