/*
 * Checks TesselStyledTextField hosted through TextFieldWindow::hostView. Typing writes the bound
 * Model, and editing reports go to a callback. Environment modifiers set the field's look at each
 * update. Each update rebinds the field to the newest binding and, when the text is unchanged,
 * leaves the insertion point where it was.
 */
#include "Lintel/Tables/tests/TextFieldWindow.h"

#include "Lintel/Tables/TesselStyledTextField.h"


#include <gtest/gtest.h>

namespace Lintel {
namespace {

using AppKit::NSEventSpecialKey;
using CoreGraphics::CGRect;

// Fixture for views hosted in an NSHostingView; the StyledTextField is reached as the hosting
// view's first subview.
class HostedTextField : public TextFieldWindow {
protected:
    StyledTextField& field() const
    {
        // at throws if the hosting view has no subview yet, and the reference dynamic_cast throws
        // if that subview is not a StyledTextField, so hostView must have run first.
        return dynamic_cast<StyledTextField&>(*hosting->subviews().at(0));
    }
    TesselStyledTextField view(Model& model)
    {
        // The third argument is left null. The last argument records each editing report: true as
        // editing begins and false as it ends.
        return TesselStyledTextField("Type here", model.binding(), nullptr, [this](bool editing) { reports.push_back(editing); });
    }

    std::vector<bool> reports;
};

TEST_F(HostedTextField, typingWritesTheBindingOnceAndEndingReportsFalseWithoutAWrite)
{
    Model model;
    hostView(SwiftUI::View(view(model)).frame(200, 22));
    EXPECT_EQ(field().placeholderString(), "Type here");
    tester.click(field());
    // One typed character gives one write and one report, the true of editing begun.
    tester.type("a");
    EXPECT_EQ(model.text, "a");
    EXPECT_EQ(model.writes, 1);
    EXPECT_EQ(reports, std::vector<bool>{true});
    // Tab ends editing: the false report arrives with no further write, since the text did not
    // change.
    tester.press(NSEventSpecialKey::tab);
    EXPECT_EQ(model.writes, 1);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(HostedTextField, takesItsLookFromTheEnvironmentAtCreationAndAtEveryUpdate)
{
    struct Row {
        SwiftUI::TextAlignment alignment;
        SwiftUI::TextTruncationMode truncation;
        std::optional<int> lineLimit;
        bool enabled;
        AppKit::NSTextAlignment expectedAlignment;
        AppKit::NSLineBreakMode expectedBreak;
        long expectedLines;
    };
    const Row rows[] = {
        {SwiftUI::TextAlignment::leading, SwiftUI::TextTruncationMode::head, std::nullopt, true, AppKit::NSTextAlignment::left,
         AppKit::NSLineBreakMode::byTruncatingHead, 0},
        {SwiftUI::TextAlignment::center, SwiftUI::TextTruncationMode::tail, 3, false, AppKit::NSTextAlignment::center,
         AppKit::NSLineBreakMode::byTruncatingTail, 3},
        {SwiftUI::TextAlignment::trailing, SwiftUI::TextTruncationMode::middle, 1, true, AppKit::NSTextAlignment::right,
         AppKit::NSLineBreakMode::byTruncatingMiddle, 1},
    };
    Model model;
    for (const Row& row : rows) {
        // The rows share one model and one hosting view, so every row after the first is an
        // update. This checks that the look follows every update, not only creation.
        SCOPED_TRACE(static_cast<int>(row.expectedAlignment));
        hostView(SwiftUI::View(view(model))
                 .multilineTextAlignment(row.alignment)
                 .truncationMode(row.truncation)
                 .lineLimit(row.lineLimit)
                 .allowsTightening(true)
                 .disabled(!row.enabled));
        EXPECT_EQ(field().alignment(), row.expectedAlignment);
        EXPECT_EQ(field().lineBreakMode(), row.expectedBreak);
        // With no line limit, 0 lines is expected.
        EXPECT_EQ(field().maximumNumberOfLines(), row.expectedLines);
        EXPECT_TRUE(field().allowsDefaultTighteningForTruncation());
        EXPECT_EQ(field().isEnabled(), row.enabled);
    }
}

TEST_F(HostedTextField, typingWritesTheBindingOfTheLatestUpdateAndUpdatesKeepTheInsertionPoint)
{
    Model first;
    Model second;
    hostView(SwiftUI::View(view(first)).frame(200, 22));
    first.text = "outside";
    // The model changed between renders, and the second render must carry the change into the
    // field.
    hostView(SwiftUI::View(view(first)).frame(200, 22));
    EXPECT_EQ(field().stringValue(), "outside") << "a change from outside shows at the next update";

    // Rendered again bound to another model: typing must reach that one.
    second.text = "abc";
    hostView(SwiftUI::View(view(second)).frame(200, 22));
    // The text starts 8 points in and each character is 6 wide, so a click at x 14 falls after "a"
    // and puts the insertion point at 1.
    tester.click(field(), {8 + 6, 11});
    ASSERT_TRUE(field().currentEditor());
    EXPECT_EQ(field().currentEditor()->selectedRange(), (Foundation::NSRange{1, 0}));
    tester.type("X");
    EXPECT_EQ(second.text, "aXbc");
    EXPECT_EQ(first.text, "outside") << "the model the view was first bound to is left alone";
    // Another render bound to the same model while "aXbc" is already shown; typing after it must
    // still insert after the X.
    hostView(SwiftUI::View(view(second)).frame(200, 22));
    tester.type("Y");
    EXPECT_EQ(second.text, "aXYbc") << "the update with the same text left the insertion point where it was";
}

} // namespace
} // namespace Lintel
