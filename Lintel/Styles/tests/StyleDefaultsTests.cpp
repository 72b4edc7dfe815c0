/*
 * Builds each style with its defaults and checks its insets, fonts and colours against fixed
 * numbers or against colours named in the asset catalogue. Every fixture is a LibraryStyleTest, so
 * the built application is the main bundle before any style is made and named colours can resolve.
 * Catalogue colours are compared by their CGColor values. Where a test compares two accessors
 * directly, it checks that one returns what the other does. Insets are written top, left, bottom,
 * right.
 */
#include "Lintel/Styles/BaseStyle.h"
#include "Lintel/Styles/CheckBoxCellStyle.h"
#include "Lintel/Styles/ComboBoxStyle.h"
#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Styles/PopoverStyle.h"
#include "Lintel/Styles/PopUpButtonCellStyle.h"
#include "Lintel/Styles/SegmentedCellStyle.h"
#include "Lintel/Styles/SliderCellStyle.h"
#include "Lintel/Styles/TableViewStyle.h"
#include "Lintel/Styles/TextFieldCellStyle.h"
#include "Lintel/Styles/TextLabelCellStyle.h"
#include "Lintel/Styles/ToolButtonCellStyle.h"
#include "Lintel/Styles/ToolPopUpButtonCellStyle.h"
#include "LibraryStyleTest.h"
#include "StateImages.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

using AppKit::NSEdgeInsets;

using ButtonFamilyStyles = test::LibraryStyleTest<>;
using TextStyles = test::LibraryStyleTest<>;
using TableStyles = test::LibraryStyleTest<>;
using SegmentedStyle = test::LibraryStyleTest<>;
using SliderStyle = test::LibraryStyleTest<>;
using WindowStyles = test::LibraryStyleTest<>;

// Resolves a colour resource in the main bundle and returns its CGColor, the form in which the
// styles' colours are compared by value.
CoreGraphics::CGColor catalogueColor(const Foundation::ColorResource& resource)
{
    return AppKit::NSColor::named(resource)->cgColor();
}

// Every inset checked here differs from the pop-up values checked in the next test, so the two
// styles can be told apart; the title is inset 4 on the left and 14 on the right.
TEST_F(ButtonFamilyStyles, toolPopUpEndsWithItsOwnInsetsAfterThePopUpsOnTheWay)
{
    const ToolPopUpButtonCellStyle style;

    EXPECT_EQ(style.alignmentRectInsets(), (NSEdgeInsets{0, 0, 0, 0}));
    EXPECT_EQ(style.edgeInsets(), (NSEdgeInsets{1, 1, 1, 1}));
    EXPECT_EQ(style.titleEdgeInsets(), (NSEdgeInsets{0, 4, 0, 14}));
    EXPECT_EQ(style.selectedTextColor(), style.textColor());
}

TEST_F(ButtonFamilyStyles, popUpsAndComboBoxesDrawSelectedTextAsTheirText)
{
    const PopUpButtonCellStyle popUp;
    const ComboBoxStyle comboBox;

    // The pop-up's alignment insets are 3 above and below and 2 at each side, while its edge
    // insets leave 12 on the right.
    EXPECT_EQ(popUp.alignmentRectInsets(), (NSEdgeInsets{3, 2, 3, 2}));
    EXPECT_EQ(popUp.edgeInsets(), (NSEdgeInsets{3, 0, 2, 12}));
    EXPECT_EQ(popUp.selectedTextColor(), popUp.textColor());
    EXPECT_EQ(comboBox.titleEdgeInsets(), (NSEdgeInsets{3, 7, 2, 0}));
    EXPECT_EQ(comboBox.selectedTextColor(), comboBox.textColor());
}

TEST_F(ButtonFamilyStyles, buttonsUseMediumTypeOnClearAndToolButtonsRaiseTheirImage)
{
    const ButtonCellStyle button;
    const ToolButtonCellStyle tool;

    // A 10-point font; the plain button's image insets are all zero, while the tool button's move
    // top and bottom by one point in opposite directions.
    EXPECT_EQ(button.font()->pointSize(), 10);
    EXPECT_EQ(button.backgroundColor()->cgColor(), CoreGraphics::CGColor::clear());
    EXPECT_EQ(button.imageEdgeInsets(), (NSEdgeInsets{}));
    EXPECT_EQ(tool.imageEdgeInsets(), (NSEdgeInsets{-1, 0, 1, 0}));
}

TEST_F(ButtonFamilyStyles, checkBoxNeverPaintsAPressedOrSelectedBackground)
{
    const CheckBoxCellStyle style;

    // State 9 is default plus highlighted and 5 is default plus selected; both give the text
    // background, which the last check shows is clear.
    EXPECT_EQ(style.backgroundColorFor(StyledControlState(9)), style.textBackgroundColor());
    EXPECT_EQ(style.backgroundColorFor(StyledControlState(5)), style.textBackgroundColor());
    EXPECT_EQ(style.textColorFor(StyledControlState(9)), style.textColor());
    EXPECT_EQ(style.textBackgroundColor()->cgColor(), CoreGraphics::CGColor::clear());
}

TEST_F(TextStyles, textFieldsTakeTheTextInputConstantsAndInsetTheirText)
{
    const TextFieldCellStyle field;
    const TextLabelCellStyle label;

    // Field padding is 2 above and below and 6 at each side, while the label's padding is zero.
    EXPECT_EQ(field.padding(), (NSEdgeInsets{2, 6, 2, 6}));
    EXPECT_EQ(field.alignmentRectInsets(), (NSEdgeInsets{2, 2, 2, 2}));
    // Each check names a different catalogue entry, so two of these accessors swapped would fail.
    EXPECT_EQ(field.invalidTextColor()->cgColor(), catalogueColor(ColorResources::error()));
    EXPECT_EQ(field.highlightedTextColor()->cgColor(), catalogueColor(ColorResources::grey100()));
    EXPECT_EQ(field.placeholderTextColor()->cgColor(), catalogueColor(ColorResources::grey50()));
    EXPECT_EQ(label.padding(), (NSEdgeInsets{}));
    EXPECT_EQ(label.textColor()->cgColor(), catalogueColor(ColorResources::grey60()));
    EXPECT_EQ(label.disabledTextColor()->cgColor(), catalogueColor(ColorResources::grey30()));
}

TEST_F(TableStyles, rowBackgroundFollowsTheSelectedBitAlone)
{
    const TableViewStyle style;

    // 13 is default, selected and highlighted, and 9 is default and highlighted: only the selected
    // bit, worth 4, decides the row background, and the highlighted bit alone leaves it plain.
    EXPECT_EQ(style.rowBackgroundColorFor(StyledControlState(13)), style.selectedRowBackgroundColor());
    EXPECT_EQ(style.rowBackgroundColorFor(StyledControlState(9)), style.rowBackgroundColor());
    // With the default state, backgroundColorFor gives the unselected row colour.
    EXPECT_EQ(style.backgroundColorFor(StyledControlState::defaultState), style.rowBackgroundColor());
    EXPECT_EQ(style.selectedRowBackgroundColor()->cgColor(), catalogueColor(ColorResources::highlightSystem()));
    EXPECT_EQ(style.headerBackgroundColor()->cgColor(), catalogueColor(ColorResources::backgroundDarkest()));
    EXPECT_EQ(style.textColor()->cgColor(), catalogueColor(ColorResources::grey70()));
}

TEST_F(SegmentedStyle, padsEachSegmentAndDrawsOnClear)
{
    const SegmentedCellStyle style;

    // Each segment is padded 21 at left and right, with no margin between segments.
    EXPECT_EQ(style.segmentPadding(), (NSEdgeInsets{0, 21, 0, 21}));
    EXPECT_EQ(style.segmentMargin(), (NSEdgeInsets{}));
    EXPECT_EQ(style.font()->pointSize(), 12);
    // The selected font must differ from the regular font; its size is not checked.
    EXPECT_NE(style.selectedFont(), style.font());
    EXPECT_EQ(style.backgroundColor()->cgColor(), CoreGraphics::CGColor::clear());
}

TEST_F(SliderStyle, tableAssignedBeforeItsFirstReadStaysAsAssigned)
{
    // The bar table is set before any bar or knob image has been read from this style.
    SliderCellStyle style;
    style.setBarImages(test::tableOfKeys({8}));

    // State 3 (default, disabled) lacks the highlighted bit of the only key, 8, so nothing matches
    // and no image comes back; state 9 has that bit and gets the image named "8".
    EXPECT_EQ(test::nameOf(style.barImageFor(StyledControlState(3))), "none");
    EXPECT_EQ(test::nameOf(style.barImageFor(StyledControlState(9))), "8");
    // The knob table was not set, so the knob still resolves to the library's own image.
    EXPECT_EQ(test::nameOf(style.knobImageFor(StyledControlState(1))), "lui-slider-handle");
}

TEST_F(WindowStyles, padTheirContentAndKeepTheBaseLook)
{
    const PopoverStyle style;

    // Popover padding is a size: 10 across and 6 up and down.
    EXPECT_EQ(style.padding().width, 10);
    EXPECT_EQ(style.padding().height, 6);
    EXPECT_EQ(style.font()->pointSize(), 10);
    EXPECT_EQ(style.textColor()->cgColor(), catalogueColor(ColorResources::grey85()));
    EXPECT_EQ(style.backgroundColor()->cgColor(), catalogueColor(ColorResources::backgroundNormal()));
    EXPECT_EQ(style.appearanceName(), AppKit::NSAppearanceNameDarkAqua);
}

TEST_F(WindowStyles, aBaseStyleMadeFromItsFiveValuesKeepsEachInItsPlace)
{
    const auto color = AppKit::NSColor::named(ColorResources::grey20());
    // Arguments run appearance, background style, interior background style, opaque and background
    // colour. Each value except the interior style differs from the default checked below, so a
    // value put in the wrong place would show.
    const BaseStyle style(std::nullopt, AppKit::NSBackgroundStyle::normal, AppKit::NSBackgroundStyle::emphasized, true, color);
    EXPECT_EQ(style.appearanceName(), std::nullopt);
    EXPECT_EQ(style.backgroundStyle(), AppKit::NSBackgroundStyle::normal);
    EXPECT_EQ(style.interiorBackgroundStyle(), AppKit::NSBackgroundStyle::emphasized);
    EXPECT_TRUE(style.opaque());
    EXPECT_EQ(style.backgroundColor(), color);

    const BaseStyle defaults;
    EXPECT_EQ(defaults.appearanceName(), AppKit::NSAppearanceNameDarkAqua);
    EXPECT_EQ(defaults.backgroundStyle(), AppKit::NSBackgroundStyle::emphasized);
    EXPECT_EQ(defaults.interiorBackgroundStyle(), AppKit::NSBackgroundStyle::emphasized);
    EXPECT_FALSE(defaults.opaque());
    EXPECT_EQ(defaults.backgroundColor()->cgColor(), catalogueColor(ColorResources::backgroundNormal()));
}

} // namespace
} // namespace Lintel
