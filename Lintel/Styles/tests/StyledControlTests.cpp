/*
 * Checks that styled controls and cells ask the style of their own class for images and colours in
 * their current state. A control gives its style through classStyle and its state through
 * controlState. The first test counts one state read for each styled accessor. A cell instead
 * derives its state from its own state value and highlight.
 */
#include "Lintel/Styles/CheckBoxCellStyle.h"
#include "Lintel/Styles/FavouriteCheckBoxCellStyle.h"
#include "Lintel/Styles/StyledCell.h"
#include "Lintel/Styles/StyledControl.h"
#include "Lintel/Styles/TableViewStyle.h"
#include "LibraryStyleTest.h"
#include "StateImages.h"

#include "AppKit/NSCell.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

using test::nameOf;

using StyleBackedProperties = test::LibraryStyleTest<>;
using CellBackedState = test::LibraryStyleTest<>;

// A check box whose state is set by the test, counting how often it is read.
class CheckBox : public StyledControl<CheckBoxCellStyle> {
public:
    // A function-local static, so every CheckBox shares one style, made on the first call.
    static std::shared_ptr<CheckBoxCellStyle> style()
    {
        static const auto shared = std::make_shared<CheckBoxCellStyle>();
        return shared;
    }
    std::shared_ptr<CheckBoxCellStyle> classStyle() const override { return style(); }

    // Counts reads so a test can check how often the styled accessors take the state; mutable lets
    // this const method count.
    StyledControlState controlState() const override
    {
        ++stateReads;
        return state;
    }

    StyledControlState state = StyledControlState::defaultState;
    mutable int stateReads = 0;
};

// A subclass with a style of its own.
class Star : public CheckBox {
public:
    // Hides CheckBox::style with a favourite-star style, returned through the check-box style
    // type.
    static std::shared_ptr<CheckBoxCellStyle> style()
    {
        static const auto shared = std::make_shared<FavouriteCheckBoxCellStyle>();
        return shared;
    }
    std::shared_ptr<CheckBoxCellStyle> classStyle() const override { return style(); }
};

TEST_F(StyleBackedProperties, asksTheStyleOfTheReceiversOwnClassForItsCurrentState)
{
    Star star;
    // Reading through a CheckBox reference shows that the virtual classStyle picks Star's style,
    // not CheckBox's.
    const CheckBox& asCheckBox = star;
    // 33 is default plus on.
    star.state = StyledControlState(33);

    EXPECT_EQ(nameOf(asCheckBox.styledButtonImage()), "organiser-icon-star");
    EXPECT_EQ(nameOf(asCheckBox.styledBezelImage()), "lui-button-selected");
    EXPECT_EQ(asCheckBox.styledTextColor(), Star::style()->highlightedTextColor());
    EXPECT_EQ(asCheckBox.styledBackgroundColor(), Star::style()->highlightedBackgroundColor());
    EXPECT_EQ(asCheckBox.styledFocusRingColor(), Star::style()->focusRingColor());
    // Five styled reads above, so five state reads.
    EXPECT_EQ(star.stateReads, 5) << "each read takes the state once";
}

TEST_F(StyleBackedProperties, tableControlsGetTheirRowBackgroundByState)
{
    class Table : public StyledControl<TableViewStyle> {
    public:
        std::shared_ptr<TableViewStyle> classStyle() const override { return style; }
        // 5 is default plus selected, so the selected row background is expected.
        StyledControlState controlState() const override { return StyledControlState(5); }

        std::shared_ptr<TableViewStyle> style = std::make_shared<TableViewStyle>();
    };
    const Table table;

    EXPECT_EQ(table.styledRowBackgroundColor(), table.style->selectedRowBackgroundColor());
}

TEST_F(CellBackedState, drawsInTheStateDerivedFromItsOwnProperties)
{
    class Cell : public StyledCell<AppKit::NSCell, CheckBoxCellStyle> {
    public:
        std::shared_ptr<CheckBoxCellStyle> classStyle() const override { return CheckBox::style(); }
    };
    Cell cell;
    // Mixed (64) and highlighted (8) with default (1) give 73.
    cell.setState(AppKit::NSControlStateValueMixed);
    cell.setHighlighted(true);

    EXPECT_EQ(cell.controlState().rawValue, 73);
    EXPECT_EQ(nameOf(cell.styledButtonImage()), "lui-checkbox-mixed-down");
}

} // namespace
} // namespace Lintel
