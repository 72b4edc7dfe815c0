/*
 * Looks up bezel, check-mark, knob and bar images in each style's built-in tables for raw control
 * states and compares the image names with expected asset names. Each case pairs a lookup function
 * with a raw state and the expected name, or "none" when no image is given. States are sums of
 * bits: 1 default, 2 disabled, 4 selected, 8 highlighted, 16 focused, 32 on, 64 mixed, 128
 * invalid. Where a state matches two entries equally, the cases expect the entry stored first.
 */
#include "Lintel/Styles/BackButtonCellStyle.h"
#include "Lintel/Styles/ButtonCellStyle.h"
#include "Lintel/Styles/CheckBoxCellStyle.h"
#include "Lintel/Styles/ComboBoxStyle.h"
#include "Lintel/Styles/CornerButtonCellStyle.h"
#include "Lintel/Styles/FavouriteCheckBoxCellStyle.h"
#include "Lintel/Styles/HeaderTextFieldStyle.h"
#include "Lintel/Styles/PopUpButtonCellStyle.h"
#include "Lintel/Styles/SearchFieldCellStyle.h"
#include "Lintel/Styles/SegmentedCellStyle.h"
#include "Lintel/Styles/SliderCellStyle.h"
#include "Lintel/Styles/StyledPopDownButtonCellStyle.h"
#include "Lintel/Styles/TableGroupLabelCellStyle.h"
#include "Lintel/Styles/TableRowLabelCellStyle.h"
#include "Lintel/Styles/TextFieldCellStyle.h"
#include "Lintel/Styles/TextLabelCellStyle.h"
#include "Lintel/Styles/ToolButtonCellStyle.h"
#include "Lintel/Styles/ToolPopUpButtonCellStyle.h"
#include "LibraryStyleTest.h"
#include "StateImages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Lintel {
namespace {

using test::nameOf;

// Returns a lookup that makes a fresh style of the class at each call and gives the name of the
// bezel image it returns for the state.
template <typename StyleClass>
std::function<std::string(StyledControlState)> bezel()
{
    return [](StyledControlState state) { return nameOf(StyleClass().bezelImageFor(state)); };
}

// As bezel, but names the button image instead.
template <typename StyleClass>
std::function<std::string(StyledControlState)> checkMark()
{
    return [](StyledControlState state) { return nameOf(StyleClass().buttonImageFor(state)); };
}

// One row of the table. name becomes the test's suffix, so it must be unique within its
// instantiation and a valid GoogleTest name. state is the raw value handed to StyledControlState.
struct ImageCase {
    const char* name;
    std::function<std::string(StyledControlState)> lookUp;
    std::int64_t state;
    const char* asset;
};

// Mixing LibraryStyleTest into TestWithParam makes the built application the main bundle before
// each case runs its lookup, so asset images can load.
class StyleImageTables : public test::LibraryStyleTest<::testing::TestWithParam<ImageCase>> {};

TEST_P(StyleImageTables, resolveTheStatesTheCellsDerive)
{
    const ImageCase& row = GetParam();
    EXPECT_EQ(row.lookUp(StyledControlState(row.state)), row.asset);
}

// Takes a pointer to a SliderCellStyle lookup member, knob or bar, and wraps it so that each call
// makes a fresh slider style and names the image it returns.
const auto slider = [](auto table) {
    return std::function<std::string(StyledControlState)>(
        [table](StyledControlState state) { return nameOf((SliderCellStyle().*table)(state)); });
};

// For example, 41 is 1 + 8 + 32 (default, highlighted and on); a button has entries for
// highlighted and for on, and the on entry is expected. 69 is default, selected and mixed, and the
// check box expects its mixed pressed image.
INSTANTIATE_TEST_SUITE_P(ButtonFamily, StyleImageTables,
    ::testing::Values(
        ImageCase{"buttonPressed", bezel<ButtonCellStyle>(), 9, "lui-button-down"},
        ImageCase{"buttonOn", bezel<ButtonCellStyle>(), 33, "lui-button-selected"},
        // Pressed and on ties the on and pressed entries; the on entry is stored first.
        ImageCase{"buttonPressedOn", bezel<ButtonCellStyle>(), 41, "lui-button-selected"},
        ImageCase{"toolButtonPressedOn", bezel<ToolButtonCellStyle>(), 41, "corner-tool-background-selected"},
        ImageCase{"cornerButtonIsAPushButton", bezel<CornerButtonCellStyle>(), 1, "lui-button"},
        ImageCase{"backButtonOn", bezel<BackButtonCellStyle>(), 33, "organiser-navbar-back-down"},
        ImageCase{"backButtonPressed", bezel<BackButtonCellStyle>(), 9, "organiser-navbar-back-down"},
        ImageCase{"toolButtonOn", bezel<ToolButtonCellStyle>(), 33, "corner-tool-background-selected"},
        ImageCase{"comboBoxKeepsTheButtonBezel", bezel<ComboBoxStyle>(), 1, "lui-button"},
        ImageCase{"popUpOnDrawsItsDefault", bezel<PopUpButtonCellStyle>(), 33, "lui-popup"},
        ImageCase{"popUpPressed", bezel<PopUpButtonCellStyle>(), 9, "lui-popup-down"},
        ImageCase{"pullDownOnDrawsItsDefault", bezel<StyledPopDownButtonCellStyle>(), 33, "lui-popdown"},
        ImageCase{"toolPopUpOnDrawsItsDefault", bezel<ToolPopUpButtonCellStyle>(), 33, "lui-popup-tool"},
        ImageCase{"toolPopUpPressed", bezel<ToolPopUpButtonCellStyle>(), 9, "lui-popup-tool-down"},
        ImageCase{"checkBoxOnPressed", checkMark<CheckBoxCellStyle>(), 41, "lui-checkbox-on-down"},
        ImageCase{"checkBoxMixedSelected", checkMark<CheckBoxCellStyle>(), 69, "lui-checkbox-mixed-down"},
        ImageCase{"checkBoxDisabledOn", checkMark<CheckBoxCellStyle>(), 35, "lui-checkbox-on"},
        ImageCase{"checkBoxOnAndMixedTiesToTheFirstStored", checkMark<CheckBoxCellStyle>(), 97, "lui-checkbox-on"},
        ImageCase{"checkBoxKeepsTheButtonBezel", bezel<CheckBoxCellStyle>(), 1, "lui-button"},
        ImageCase{"starPressedStaysEmpty", checkMark<FavouriteCheckBoxCellStyle>(), 9, "organiser-icon-star-empty"},
        ImageCase{"starPressedOn", checkMark<FavouriteCheckBoxCellStyle>(), 41, "organiser-icon-star"}),
    [](const ::testing::TestParamInfo<ImageCase>& info) { return std::string(info.param.name); });

// 145 is 1 + 16 + 128 (focused and invalid), and text fields expect the error image. The search
// field keeps its plain image at 129, and a text label has no bezel in any state. Segment state 33
// is on without selected and gives the plain tab. Knob state 73 is 1 + 8 + 64 and takes the
// pressed image.
INSTANTIATE_TEST_SUITE_P(TextTableSegmentedAndSlider, StyleImageTables,
    ::testing::Values(
        ImageCase{"textFieldFocused", bezel<TextFieldCellStyle>(), 17, "lui-textfield-focus"},
        ImageCase{"textFieldInvalid", bezel<TextFieldCellStyle>(), 129, "lui-textfield-error"},
        ImageCase{"textFieldFocusedInvalid", bezel<TextFieldCellStyle>(), 145, "lui-textfield-error"},
        ImageCase{"textFieldDisabled", bezel<TextFieldCellStyle>(), 3, "lui-textfield"},
        ImageCase{"headerTextField", bezel<HeaderTextFieldStyle>(), 1, "lui-textfield-tableheader"},
        ImageCase{"headerTextFieldInvalid", bezel<HeaderTextFieldStyle>(), 129, "lui-textfield-error"},
        ImageCase{"searchFieldHasNoErrorImage", bezel<SearchFieldCellStyle>(), 129, "lui-searchfield"},
        ImageCase{"searchFieldFocused", bezel<SearchFieldCellStyle>(), 17, "lui-searchfield-focus"},
        ImageCase{"textLabelHasNoBezel", bezel<TextLabelCellStyle>(), 1, "none"},
        ImageCase{"textLabelInvalidHasNoBezel", bezel<TextLabelCellStyle>(), 145, "none"},
        ImageCase{"tableRowLabelIsATextField", bezel<TableRowLabelCellStyle>(), 1, "lui-textfield"},
        ImageCase{"tableGroupLabelIsATextField", bezel<TableGroupLabelCellStyle>(), 129, "lui-textfield-error"},
        ImageCase{"segmentOnButNotSelected", bezel<SegmentedCellStyle>(), 33, "lui-window-tab"},
        ImageCase{"segmentSelected", bezel<SegmentedCellStyle>(), 5, "lui-window-tab-selected"},
        ImageCase{"segmentPressedSelectedTakesTheSelectedEntryStoredFirst", bezel<SegmentedCellStyle>(), 13, "lui-window-tab-selected"},
        ImageCase{"knobMixed", slider(&SliderCellStyle::knobImageFor), 65, "lui-slider-handle-multi"},
        ImageCase{"knobPressed", slider(&SliderCellStyle::knobImageFor), 9, "lui-slider-handle-down"},
        ImageCase{"knobMixedPressedTiesToTheFirstStored", slider(&SliderCellStyle::knobImageFor), 73, "lui-slider-handle-down"},
        ImageCase{"barDisabled", slider(&SliderCellStyle::barImageFor), 3, "lui-slider-alley"},
        ImageCase{"barPressed", slider(&SliderCellStyle::barImageFor), 9, "lui-slider"}),
    [](const ::testing::TestParamInfo<ImageCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Lintel
