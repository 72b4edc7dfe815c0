/*
 * Unit tests for StyledSearchField and its cell, run in the base fixture's window. Layout is
 * checked through searchTextRectForBounds and intrinsicContentSize. Drawing is checked through the
 * calls that a recorded pass captures, filtered by kind with the fixture's helpers. cancelDiscs
 * picks the cancel button's disc out of the fills by its place and width.
 */
#include "Lintel/Tables/tests/TextFieldWindow.h"

#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Styles/Styles.h"
#include "Lintel/Tables/StyledSearchField.h"

#include "AppKit/NSFont.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Lintel {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGRecordedCall;

class StyledSearchFieldTest : public TextFieldWindow {
protected:
    // The shared field goes into the window before each test, so it can be clicked and recorded.
    void SetUp() override { tester.content().addSubview(field); }

    StyledSearchFieldCell& cell() { return *field->styledCell(); }
    // The fills of the cancel button's disc: inside its strip at the right end.
    std::size_t cancelDiscs(const std::vector<CGRecordedCall>& recorded)
    {
        std::size_t discs = 0;
        // A disc is a fill whose box starts at x 178 or more and is exactly 12 wide, which places
        // it in the right-hand 22 points of the 200-wide field.
        for (const auto* fill : calls(recorded, CGRecordedCall::Kind::fill))
            if (fill->path.boundingBox().minX() >= 178 && fill->path.boundingBox().size.width == 12)
                ++discs;
        return discs;
    }

    std::shared_ptr<StyledSearchField> field = AppKit::make<StyledSearchField>(CGRect{{0, 0}, {200, 22}});
};

TEST_F(StyledSearchFieldTest, theTextRunsFromTheSearchIconToTwoPointsIntoTheCancelButton)
{
    // The style's 10-point text is 10 high; the base text rectangle is the padded one between
    // the buttons: 22, 2, 156, 18.
    struct Row {
        const char* name;
        // Each flag turns one feature on or off; taking away the cancel button widens the text by
        // 4, from 168 to 172.
        bool icon, centred, cancel;
        CGRect expected;
    };
    const Row rows[] = {
        {"icon, centred", true, true, true, {{12, 6}, {168, 10}}},
        {"no icon", false, true, true, {{4, 6}, {176, 10}}},
        {"not centred", true, false, true, {{12, 2}, {168, 18}}},
        {"no cancel button", true, false, false, {{12, 2}, {172, 18}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new field, so one row's settings do not carry into the next.
        const auto shown = AppKit::make<StyledSearchField>(CGRect{{0, 0}, {200, 22}});
        tester.content().addSubview(shown);
        StyledSearchFieldCell& rowCell = *shown->styledCell();
        rowCell.setShowsSearchIcon(row.icon);
        shown->setVerticallyCenter(row.centred);
        if (!row.cancel)
            rowCell.setCancelButtonCell(nullptr);
        const CGRect text = rowCell.searchTextRectForBounds(shown->bounds());
        EXPECT_EQ(text.origin.x, row.expected.origin.x);
        EXPECT_EQ(text.size.width, row.expected.size.width);
        // The height is not compared.
        EXPECT_EQ(text.origin.y, row.expected.origin.y);
    }
}

TEST_F(StyledSearchFieldTest, thePlaceholderIsCentredOnItsOwnHeightNotOnTheEmptyValuesFont)
{
    // The field's font is 20 points, but the placeholder below is still drawn at 10.
    field->setFont(AppKit::NSFont::systemFont(20));
    field->setPlaceholderString("Find");
    // The placeholder is drawn in the style's 10-point font: centred in the 22-high field, its
    // 10-point line starts at 6, not at 1 as the 20-point empty value's line would.
    EXPECT_EQ(cell().searchTextRectForBounds(field->bounds()).origin.y, 6);
    const auto recorded = tester.record();
    const auto texts = calls(recorded, CGRecordedCall::Kind::text);
    // Exactly one text is drawn: the placeholder.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text.text, "Find");
    EXPECT_EQ(texts[0]->text.fontSize, 10);
    EXPECT_EQ(texts[0]->color, Styles::TextInput::placeholderTextColor()->cgColor());
}

TEST_F(StyledSearchFieldTest, drawsItsBezelTextOrPlaceholderAndTheCancelButtonOnlyWithText)
{
    field->setPlaceholderString("Find");
    auto recorded = tester.record();
    EXPECT_EQ(imagesDrawn(recorded), std::vector<std::string>{"lui-searchfield"});
    EXPECT_EQ(cancelDiscs(recorded), 0u) << "empty: no cancel button";
    // Recording shows no stroke for the empty field.
    EXPECT_TRUE(calls(recorded, CGRecordedCall::Kind::stroke).empty()) << "the search button is never drawn";

    field->setStringValue("abc");
    recorded = tester.record();
    auto texts = calls(recorded, CGRecordedCall::Kind::text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text.text, "abc");
    EXPECT_EQ(cancelDiscs(recorded), 1u);

    // The plain placeholder is cleared, but the cell keeps its attributed placeholder.
    field->setPlaceholderString(std::nullopt);
    field->setStringValue("");
    EXPECT_TRUE(cell().placeholderAttributedString()) << "the attributed placeholder stays";
    EXPECT_TRUE(calls(tester.record(), CGRecordedCall::Kind::text).empty()) << "but none is drawn";

    cell().setShowsSearchIcon(false);
    // Without the icon, the cell draws the plain text field's bezel in place of the search
    // field's.
    EXPECT_EQ(imagesDrawn(tester.record()), std::vector<std::string>{"lui-textfield"}) << "the plain text field's bezel";
}

TEST_F(StyledSearchFieldTest, whileEditedTheEditorShowsTheTextOnAClearBackgroundInTheStylesColours)
{
    field->setStringValue("abc");
    tester.click(*field, {40, 11});
    const auto editor = std::dynamic_pointer_cast<AppKit::NSTextView>(field->currentEditor());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->frame(), cell().searchTextRectForBounds(field->bounds()).offsetBy(2, 1))
        << "the editor lies where the text is drawn, on the text rectangle moved 2 right and 1 down";
    EXPECT_EQ(editor->font(), StyledSearchFieldCell::style()->font()) << "in the font the text is drawn in";
    EXPECT_FALSE(editor->drawsBackground());
    EXPECT_EQ(editor->backgroundColor()->cgColor(), AppKit::NSColor::clear()->cgColor());
    const auto style = StyledSearchFieldCell::style();
    EXPECT_EQ(editor->textColor(), style->textColor());
    EXPECT_EQ(editor->insertionPointColor(), style->textColor());
    EXPECT_EQ(editor->selectedTextAttributes().foregroundColor, style->selectedTextColor());
    EXPECT_EQ(editor->selectedTextAttributes().backgroundColor, style->selectedBackgroundColor());
    // Outside the inherited editing call, the cell no longer reports that it is being edited.
    EXPECT_FALSE(cell().isBeingEdited()) << "only during the inherited call";

    const auto recorded = tester.record();
    const auto texts = calls(recorded, CGRecordedCall::Kind::text);
    // With the editor open, the text is drawn once.
    ASSERT_EQ(texts.size(), 1u) << "the editor's text alone, not the cell's too";
    EXPECT_EQ(cancelDiscs(recorded), 1u);
}

TEST_F(StyledSearchFieldTest, theRingShowsOnlyWhileFocusedInTheKeyWindow)
{
    EXPECT_TRUE(calls(tester.record(), CGRecordedCall::Kind::stroke).empty());
    tester.click(*field, {40, 11});
    const auto recorded = tester.record();
    const auto strokes = calls(recorded, CGRecordedCall::Kind::stroke);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0]->path.boundingBox(), (CGRect{{1, 1}, {198, 20}})) << "the bounds inset by 1";
    const auto fills = calls(recorded, CGRecordedCall::Kind::fill);
    // The ring's fill is found by having the stroke's very path.
    const auto ringFill = std::find_if(fills.begin(), fills.end(), [&](const auto* fill) { return fill->path == strokes[0]->path; });
    ASSERT_NE(ringFill, fills.end());
    EXPECT_DOUBLE_EQ((*ringFill)->color.alpha(), strokes[0]->color.alpha() * 0.3) << "filled at 30 %";
    std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {10, 10}}, AppKit::NSWindowStyleMask::titled)->makeKey();
    EXPECT_TRUE(calls(tester.record(), CGRecordedCall::Kind::stroke).empty());
}

TEST_F(StyledSearchFieldTest, sizesItselfFromItsBezelAndIsNotTurned)
{
    // The field has no rotation and takes 2 points of alignment inset on each side.
    EXPECT_EQ(field->boundsRotation(), 0);
    EXPECT_EQ(field->alignmentRectInsets(), (AppKit::NSEdgeInsets{2, 2, 2, 2}));
    EXPECT_EQ(field->intrinsicContentSize(), (CoreGraphics::CGSize{76, 18})) << "the 80 x 22 bezel less the insets";
    cell().setShowsSearchIcon(false);
    EXPECT_EQ(field->intrinsicContentSize(), (CoreGraphics::CGSize{56, 18})) << "the text field's 60 x 22 bezel";
    field->setBezeled(false);
    // Once unbezeled, the field takes the base class's size.
    EXPECT_EQ(field->intrinsicContentSize(), field->NSSearchField::intrinsicContentSize());
    // Setting a cell of any other class must end the process with a message that names the styled
    // cell.
    EXPECT_DEATH(field->setCell(AppKit::makeTextCell<AppKit::NSSearchFieldCell>()), "StyledSearchFieldCell");
}

} // namespace
} // namespace Lintel
