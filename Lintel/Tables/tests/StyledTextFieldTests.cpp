/*
 * Checks StyledTextField and its cell in a key window with fixed text metrics. It covers which
 * views count as first responder, the padded and centred geometry of the cell, how the cell's
 * control state is built, and where the field editor is placed and in which colours. It also
 * covers what is drawn for the bezel, focus ring and placeholder, and how propagateSelection walks
 * nested views. Each TEST_F starts from a fresh fixture holding two fields, so clicking one moves
 * focus away from the other. The death test builds its own field and must set the built
 * application as main bundle first.
 */
#include "Lintel/Tables/tests/TextFieldWindow.h"

#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Styles/Validating.h"
#include "Lintel/Extensions/ViewHierarchy.h"
#include "Lintel/Tables/PropagateSelection.h"
#include "Lintel/Tables/StyledTextField.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"

#include <gtest/gtest.h>

#include <limits>

namespace Lintel {
namespace {

using AppKit::NSEventSpecialKey;
using CoreGraphics::CGRect;
using CoreGraphics::CGRecordedCall;

// Two fields, one above the other, so focus can be moved between them. The base constructor has
// already set the catalogue before these members are made.
class StyledTextFieldTest : public TextFieldWindow {
protected:
    void SetUp() override
    {
        tester.content().addSubview(field);
        tester.content().addSubview(other);
    }

    std::shared_ptr<StyledTextField> field = AppKit::make<StyledTextField>(CGRect{{20, 20}, {200, 22}});
    std::shared_ptr<StyledTextField> other = AppKit::make<StyledTextField>(CGRect{{20, 80}, {200, 22}});
};

TEST_F(StyledTextFieldTest, isFirstResponderForItselfAndItsOwnFieldEditorOnly)
{
    // A field outside any window has no first responder to match.
    EXPECT_FALSE(isFirstResponder(*AppKit::make<StyledTextField>(CGRect{}))) << "no window";
    EXPECT_FALSE(isFirstResponder(*field));
    tester.click(*field);
    // The window's first responder is the field editor, not the field, yet isFirstResponder must
    // still answer true for the field that owns it.
    EXPECT_EQ(tester.window().firstResponder(), field->currentEditor()) << "the field handed the keyboard to its editor";
    EXPECT_TRUE(isFirstResponder(*field));
    EXPECT_FALSE(isFirstResponder(*other)) << "another control's editor";
    // Clearing the window's responder must drop the field as well.
    tester.window().makeFirstResponder(nullptr);
    EXPECT_FALSE(isFirstResponder(*field));
}

TEST_F(StyledTextFieldTest, cellGeometryFollowsThePaddingAndCentresTheText)
{
    StyledTextFieldCell& cell = *field->styledCell();
    const CGRect bounds{{0, 0}, {200, 22}};
    // For 200 x 22 bounds the bezeled padding is 6 at each side and 2 at top and bottom: 200 - 12
    // = 188 wide and 22 - 4 = 18 high.
    EXPECT_EQ(cell.drawingRectForBounds(bounds), (CGRect{{6, 2}, {188, 18}})) << "bezeled: padded";
    // The 10-point text is 10 high: centred in the 18 of the drawing rectangle.
    EXPECT_EQ(cell.titleRectForBounds(bounds), (CGRect{{6, 6}, {188, 10}}));
    // Without centring, the title takes the whole drawing rectangle.
    field->setVerticallyCenter(false);
    EXPECT_EQ(cell.titleRectForBounds(bounds), (CGRect{{6, 2}, {188, 18}}));
    field->setVerticallyCenter(true);
    EXPECT_EQ(field->alignmentRectInsets(), (AppKit::NSEdgeInsets{0, 2, 0, 2}));
    // The title rect runs from y 6 to 16. Flipped, its max y is the baseline offset from the top,
    // and 22 - 16 = 6 gives the offset from the bottom.
    EXPECT_DOUBLE_EQ(field->firstBaselineOffsetFromTop(), 16) << "flipped: the title's max y, less no inset";
    EXPECT_DOUBLE_EQ(field->lastBaselineOffsetFromBottom(), 6);
    EXPECT_EQ(field->intrinsicContentSize(), (CoreGraphics::CGSize{60, 22})) << "raised to the 60 x 22 bezel image";

    field->setBezeled(false);
    EXPECT_EQ(cell.drawingRectForBounds(bounds), bounds) << "plain: unpadded";
    EXPECT_EQ(field->alignmentRectInsets(), AppKit::NSEdgeInsets{});
    EXPECT_LT(field->intrinsicContentSize().height, 22);

    // Its frame is only 30 wide, so a width of 312 can only come from the string: 50 characters at
    // 6 points plus the 6-point padding on each side.
    const auto wide = AppKit::make<WidthResizingTextField>(CGRect{{0, 0}, {30, 22}});
    wide->setStringValue(std::string(50, 'x'));
    EXPECT_DOUBLE_EQ(wide->intrinsicContentSize().width, 50 * 6 + 12) << "the whole line and the padding, not the frame";
}

TEST_F(StyledTextFieldTest, controlStateFollowsTheTextFieldCellRule)
{
    // A cell that reports validity through Validating, so the invalid row can be driven from the
    // test.
    struct ValidatingCell : StyledTextFieldCell, Validating {
        bool isValid() const override { return valid; }
        bool valid = true;
    };
    struct Row {
        AppKit::NSControlStateValue state;
        bool enabled, highlighted, selected, valid;
        long expected;
    };
    // The values read as sums over a base of 1: state -1 adds 64, state 1 adds 32, disabled 2,
    // highlighted 8, selected 4 and invalid 128. A disabled cell drops the highlight: the
    // disabled, highlighted row gives 3, and the last row gives 1 + 2 + 4 + 32 + 128 = 167 with no
    // 8.
    const Row rows[] = {
        {-1, true, false, false, true, 65},  {1, true, false, false, true, 33}, {0, true, false, false, true, 1},
        {0, false, false, false, true, 3},   {0, true, true, false, true, 9},   {0, false, true, false, true, 3},
        {0, true, false, true, true, 5},     {0, true, false, false, false, 129}, {1, false, true, true, false, 167},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "expected " << row.expected);
        // A fresh cell for each row, so no flag carries over from the row before.
        const auto cell = AppKit::makeTextCell<ValidatingCell>();
        cell->setState(row.state);
        cell->setEnabled(row.enabled);
        cell->setHighlighted(row.highlighted);
        cell->setSelected(row.selected);
        cell->valid = row.valid;
        EXPECT_EQ(cell->controlState().rawValue, row.expected);
    }
}

TEST_F(StyledTextFieldTest, editingPlacesTheEditorWhereTheTextWasDrawnInTheStylesColours)
{
    field->setStringValue("abc");
    tester.click(*field);
    const auto editor = std::dynamic_pointer_cast<AppKit::NSTextView>(field->currentEditor());
    ASSERT_TRUE(editor);
    // The cell's title rect is {6, 6, 188, 10}. The editor sits 2 points further right, where the
    // drawn text starts, so the padding and centring are applied only once.
    EXPECT_EQ(editor->frame(), (CGRect{{8, 6}, {188, 10}})) << "padded and centred once, not twice, and 2 points in as the text is drawn";
    const auto style = StyledTextFieldCell::style();
    EXPECT_EQ(editor->font(), style->font());
    EXPECT_FALSE(editor->drawsBackground());
    EXPECT_EQ(editor->textColor(), style->textColor());
    EXPECT_EQ(editor->insertionPointColor(), style->textColor());
    EXPECT_EQ(editor->selectedTextAttributes().foregroundColor, style->selectedTextColor());
    EXPECT_EQ(editor->selectedTextAttributes().backgroundColor, style->selectedBackgroundColor());
    // Both flags are down again once the click has finished setting up the editor.
    EXPECT_FALSE(field->styledCell()->isBeingSelected());
    EXPECT_FALSE(field->styledCell()->isBeingEdited());
}

TEST_F(StyledTextFieldTest, drawsTheBezelByStateTheRingOnlyWhileFocusedInTheKeyWindowAndThePlaceholderInGrey)
{
    field->setPlaceholderString("Name");
    auto recorded = tester.record();
    // imagesDrawn folds consecutive draws of one name, so the two fields' bezels drawn in a row
    // give a single entry.
    EXPECT_EQ(imagesDrawn(recorded), std::vector<std::string>{"lui-textfield"}) << "for both fields";
    EXPECT_TRUE(calls(recorded, CGRecordedCall::Kind::stroke).empty()) << "no ring without focus";
    const auto texts = calls(recorded, CGRecordedCall::Kind::text);
    // Neither field has text, so the only text drawn is the placeholder.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text.text, "Name");
    EXPECT_EQ(texts[0]->color, AppKit::NSColor::named(ColorResources::grey50())->cgColor());

    tester.click(*field);
    recorded = tester.record();
    const auto strokes = calls(recorded, CGRecordedCall::Kind::stroke);
    ASSERT_EQ(strokes.size(), 1u) << "the focused field's ring";
    EXPECT_EQ(strokes[0]->lineWidth, 2);
    // The ring is in the field's own space: the 200 x 22 frame inset by 2 on each side is 196 x 18
    // at {2, 2}.
    EXPECT_EQ(strokes[0]->path.boundingBox(), (CGRect{{2, 2}, {196, 18}})) << "the frame inset by 2";
    EXPECT_EQ(strokes[0]->color, AppKit::NSColor::named(ColorResources::highlightSystem())->cgColor());

    // Making another window key takes key status from the tester's window while the field keeps
    // its editor.
    const auto otherWindow = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {10, 10}}, AppKit::NSWindowStyleMask::titled);
    otherWindow->makeKey();
    EXPECT_TRUE(calls(tester.record(), CGRecordedCall::Kind::stroke).empty()) << "no ring once the window is not key";
}

TEST_F(StyledTextFieldTest, textSitsTwoPointsInWhenBezeledAndOnePixelOutWhenPlain)
{
    // Runs at 1x and 2x so that a one-pixel offset shows as 1 point and as half a point.
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        AppKit::WindowTester scaled({300, 100}, scale);
        const auto bezeled = AppKit::make<StyledTextField>(CGRect{{0, 0}, {100, 22}});
        const auto plain = AppKit::make<StyledTextField>(CGRect{{0, 40}, {100, 22}});
        plain->setBezeled(false);
        for (const auto& shown : {bezeled, plain}) {
            shown->setStringValue("x");
            scaled.content().addSubview(shown);
        }
        const auto recorded = scaled.record();
        const auto texts = calls(recorded, CGRecordedCall::Kind::text);
        ASSERT_EQ(texts.size(), 2u);
        // Bezeled: the drawing rect starts at 6 and the text 2 further in, so 8 in window space.
        EXPECT_DOUBLE_EQ(texts[0]->point.applying(texts[0]->ctm).x, 6 + 2);
        // Plain: there is no padding, and the text starts one device pixel left of the origin, -1
        // at 1x and -0.5 at 2x.
        EXPECT_DOUBLE_EQ(texts[1]->point.applying(texts[1]->ctm).x, -1 / scale);
    }
}

TEST_F(StyledTextFieldTest, propagateSelectionReachesTwoLevelsOfSelectableViews)
{
    const auto parent = std::make_shared<AppKit::NSView>();
    const auto first = AppKit::make<StyledTextField>(CGRect{});
    const auto second = AppKit::make<StyledTextField>(CGRect{});
    const auto third = AppKit::make<StyledTextField>(CGRect{});
    const auto plain = std::make_shared<AppKit::NSView>();
    const auto hidden = AppKit::make<StyledTextField>(CGRect{});
    parent->addSubview(first);
    first->addSubview(second);
    second->addSubview(third);
    parent->addSubview(plain);
    plain->addSubview(hidden);
    // first and second sit one and two levels beneath parent, and third sits a third level down.
    // hidden lies under a plain NSView.
    propagateSelection(*parent, true, true);
    EXPECT_TRUE(first->isSelected());
    EXPECT_TRUE(second->isSelected());
    EXPECT_FALSE(third->isSelected()) << "three levels down";
    EXPECT_FALSE(hidden->isSelected()) << "below a view that is not selectable";
}

TEST_F(StyledTextFieldTest, textFieldCellStateTakesTheCellsOwnSelection)
{
    const auto cell = AppKit::makeTextCell<StyledTextFieldCell>();
    // A fresh enabled cell gives the base value of 1.
    EXPECT_EQ(textFieldCellControlState(*cell).rawValue, 1);
    cell->setSelected(true);
    cell->setEnabled(false);
    // Selected adds 4 and disabled adds 2, both read from the cell itself.
    EXPECT_EQ(textFieldCellControlState(*cell).rawValue, 1 + 2 + 4);
}

TEST(StyledTextFieldDeathTest, takesNoOtherCellAndNoneAtAll)
{
    // A plain TEST, not TEST_F, so no fixture sets the catalogue before the field is made.
    useBuiltApplicationAsMainBundle();
    const auto field = AppKit::make<StyledTextField>(CGRect{});
    // setCell must abort, with a message naming StyledTextFieldCell, both for a cell of any other
    // class and for null.
    EXPECT_DEATH(field->setCell(AppKit::makeTextCell<AppKit::NSTextFieldCell>()), "StyledTextFieldCell");
    EXPECT_DEATH(field->setCell(nullptr), "StyledTextFieldCell");
}

} // namespace
} // namespace Lintel
