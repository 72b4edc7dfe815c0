/*
 * Hosts StyledSearchFieldWrapper in a window and checks the field it makes and how that field
 * works with its binding. Each test renders the wrapper through host, which hosts it again in a
 * 200 by 22 frame, so a second call stands for a SwiftUI update. typeRendering types one key at a
 * time and renders after each, as a change of the binding would. A Model keeps the text and counts
 * each write, so these counts can tell a real change from a repeated one.
 */
#include "Lintel/Tables/tests/TextFieldWindow.h"

#include "Lintel/Tables/StyledSearchFieldWrapper.h"

#include "AppKit/NSFont.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

using AppKit::NSEventSpecialKey;
using CoreGraphics::CGRect;

class HostedSearchField : public TextFieldWindow {
protected:
    // Renders the wrapper, as SwiftUI does after each change of the state it reads.
    void host(Model& model, std::string placeholder = "Search")
    {
        hostView(SwiftUI::View(StyledSearchFieldWrapper(model.binding(), std::move(placeholder))).frame(200, 22));
    }
    // The field is the hosting view's first subview. at throws if there is none, and the reference
    // dynamic_cast throws std::bad_cast if that subview is another kind of view.
    StyledSearchField& field() const { return dynamic_cast<StyledSearchField&>(*hosting->subviews().at(0)); }
    // Types the text, rendering the wrapper again after each key as the binding's change would.
    void typeRendering(Model& model, const std::string& text)
    {
        for (const char c : text) {
            tester.type(std::string(1, c));
            host(model);
        }
    }
};

TEST_F(HostedSearchField, makesASmallDarkRoundedFieldThatDoesNotCentreItsText)
{
    Model model;
    host(model);
    EXPECT_EQ(field().controlSize(), AppKit::NSControlSize::small);
    EXPECT_EQ(field().font()->pointSize(), 11);
    EXPECT_EQ(field().placeholderString(), "Search");
    EXPECT_EQ(field().bezelStyle(), AppKit::NSTextFieldBezelStyle::rounded);
    EXPECT_EQ(field().appearance(), AppKit::NSAppearanceNameDarkAqua);
    EXPECT_FALSE(field().verticallyCenter());
    EXPECT_FALSE(field().styledCell()->verticallyCenter());

    host(model, "Find");
    EXPECT_EQ(field().placeholderString(), "Search") << "the placeholder is given once";
}

TEST_F(HostedSearchField, theFieldIsAsHighAsItsBezelReachingOutByItsAlignmentInsets)
{
    Model model;
    host(model);
    const AppKit::NSEdgeInsets insets = field().alignmentRectInsets();
    // ASSERT, because both checks below take the alignment rect to be the 22-point frame less both
    // insets.
    ASSERT_EQ(field().intrinsicContentSize().height, 22 - insets.top - insets.bottom);
    EXPECT_EQ(field().frame().size.height, 22) << "the bezel's whole height, not the alignment rect's";
    // (200 - 22) / 2 is 89 in integer arithmetic, the offset that centres 22 points within 200.
    EXPECT_EQ(field().frame().origin.y, (200 - 22) / 2) << "its alignment rect centred in the 22-point frame the host centres";
}

TEST_F(HostedSearchField, typingAndCancellingWriteTheBindingAndOutsideChangesShowAtTheNextUpdate)
{
    Model model;
    host(model);
    // x 40 lands in the text, well away from the cancel button that the click at maxX - 8 hits
    // further down.
    tester.click(field(), {40, 11});
    typeRendering(model, "ab");
    EXPECT_EQ(model.text, "ab");
    // Two keys give two writes. The cancel click below brings the total to 3.
    EXPECT_EQ(model.writes, 2) << "one write per change";
    tester.click(field(), {field().bounds().maxX() - 8, 11});
    EXPECT_EQ(model.text, "") << "the cancel button clears the binding";
    EXPECT_EQ(model.writes, 3);

    // Editing ends before the outside change, so the update is checked with no field editor
    // active.
    tester.window().makeFirstResponder(nullptr);
    model.text = "outside";
    host(model);
    EXPECT_EQ(field().stringValue(), "outside");
}

TEST_F(HostedSearchField, typingWritesTheBindingOfTheLatestUpdate)
{
    Model first;
    Model second;
    host(first);
    // Rendered again bound to another model: typing must reach that one.
    host(second);
    tester.click(field(), {40, 11});
    typeRendering(second, "a");
    EXPECT_EQ(second.text, "a");
    EXPECT_EQ(first.writes, 0) << "not the binding the coordinator was made with";
}

TEST_F(HostedSearchField, theUpdateAfterEachKeyLeavesTheInsertionPointWhereItWas)
{
    Model model;
    model.text = "ac";
    host(model);
    tester.click(field(), {40, 11});
    // End, then one step left, puts the caret between a and c, at 1. Typing b then gives abc with
    // the caret at 2, and the update after that key must not move it.
    tester.press(NSEventSpecialKey::end);
    tester.press(NSEventSpecialKey::leftArrow);
    typeRendering(model, "b");
    ASSERT_TRUE(field().currentEditor());
    EXPECT_EQ(field().currentEditor()->selectedRange(), (Foundation::NSRange{2, 0}));
    // d goes in at that caret and gives abdc. Had the update moved the caret to the end, the text
    // would be abcd.
    typeRendering(model, "d");
    EXPECT_EQ(model.text, "abdc");
}

TEST_F(HostedSearchField, escapeEmptiesTheBindingFirstAndEndsEditingOnlyOnceEmpty)
{
    Model model;
    host(model);
    tester.click(field(), {40, 11});
    typeRendering(model, "ab");
    // With text present, the first escape clears the binding, which is the third write. The host
    // call stands for the update that the change brings.
    tester.press("\x1b");
    host(model);
    EXPECT_EQ(model.text, "");
    EXPECT_TRUE(field().currentEditor()) << "still searching";
    // The second escape meets an empty field, so it ends editing and makes no further write,
    // leaving writes at 3.
    tester.press("\x1b");
    EXPECT_FALSE(field().currentEditor());
    EXPECT_EQ(model.writes, 3);
}

} // namespace
} // namespace Lintel
