/*
 * Tests that a text field hosted in a view tree takes and gives up the focus, lets key handlers
 * see keys first, sizes itself, and moves, selects, deletes and undoes as the platform field
 * editor does. Most tests drive Editor through a HostingTester. A click on "open" sets both its
 * states, so the field appears already focused. The shared Log records focus changes, Escape
 * presses and submits in the order they happen, and each test checks that order. The last two
 * tests use two editors in one stack, or TwoFields beside a plain NSTextField in a real window, to
 * follow the focus from field to field and along the key view loop.
 */
#include "CoreGraphics/testing/FixedTextMetrics.h"
#include "SwiftUI/FocusState.h"
#include "SwiftUI/State.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/TextField.h"
#include "SwiftUI/VStack.h"
#include "SwiftUI/testing/HostingTester.h"

#include "AppKit/NSEvent.h"
#include "AppKit/NSPasteboard.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSWindow.h"
#include "Foundation/RunLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SwiftUI {
namespace {

using ::testing::ElementsAre;
using Log = std::shared_ptr<std::vector<std::string>>;

// A field that opens when its label is clicked and closes on Escape, as a dial's label does.
struct Editor {
    // Shared with the fixture, so a test reads the entries that closures inside body append.
    Log log;
    State<bool> isEditing{false};
    State<std::string> text{"2.5"};
    // Starts false: the tap on "open" sets it, and the onChange below logs each change of it.
    FocusState focus{};

    View body() const
    {
        // While editing, the field is bound to text. Otherwise a plain Text shows the same string,
        // so what was typed stays visible after Escape: "x" is then found as Text.
        const View field = isEditing.wrappedValue()
                               ? TextField("", text.projectedValue())
                                     .focused(focus.projectedValue())
                                     .frame(80, std::nullopt)
                                     .onKeyPress(KeyPress::Phases::down() | KeyPress::Phases::repeat(),
                                                 [this](const KeyPress& press) {
                                                     // Any other key is ignored, so it falls through to
                                                     // the field and gets typed.
                                                     if (press.key != KeyEquivalent::escape())
                                                         return KeyPress::Result::ignored;
                                                     log->push_back("escape");
                                                     // Dropping isEditing removes the field; its loss of
                                                     // focus is then logged as "unfocused", after
                                                     // "escape".
                                                     isEditing.setWrappedValue(false);
                                                     return KeyPress::Result::handled;
                                                 })
                                     .onSubmit([this] { log->push_back("submit " + text.wrappedValue()); })
                               : View(Text(text.wrappedValue()));
        // One tap changes both states: isEditing builds the field and focus asks for it to hold
        // the focus.
        return VStack({Text("open").onTapGesture([this] {
                           isEditing.setWrappedValue(true);
                           focus.setWrappedValue(true);
                       }),
                       field})
            .onChange(focus.wrappedValue(), [this](const bool&, const bool& focused) {
                log->push_back(focused ? "focused" : "unfocused");
            });
    }
};

class TextFieldTest : public ::testing::Test {
protected:
    Log log = std::make_shared<std::vector<std::string>>();
    // Each test gets a fresh 200 by 100 host around an Editor that writes to this log.
    HostingTester tester{Editor{log}, {200, 100}};
};

TEST_F(TextFieldTest, askedForByAFocusStateGetsTheFocusWhenItAppearsWithItsTextSelected)
{
    tester.click(*tester.findText("open"));
    ASSERT_TRUE(tester.findTextField());
    EXPECT_THAT(*log, ElementsAre("focused"));
    tester.type("3");
    tester.type("0");
    EXPECT_EQ(tester.findTextField()->text, "30") << "the first key replaces the selected text";
    // Delete takes off the "0", leaving "3", which is what Return submits.
    tester.pressDelete();
    tester.pressReturn();
    EXPECT_THAT(*log, ElementsAre("focused", "submit 3"));
    EXPECT_TRUE(tester.findTextField()) << "submitting keeps the field";
}

TEST_F(TextFieldTest, letsKeyPressHandlersSeeKeysFirst)
{
    tester.click(*tester.findText("open"));
    // "x" replaces the selected "2.5". The Escape that follows goes to onKeyPress before the
    // field.
    tester.type("x");
    tester.pressEscape();
    EXPECT_FALSE(tester.findTextField());
    EXPECT_THAT(*log, ElementsAre("focused", "escape", "unfocused")) << "a field that goes away gives up the focus";
    EXPECT_TRUE(tester.findText("x"));
}

TEST_F(TextFieldTest, givesUpTheFocusWhenTheHostingViewStopsBeingFirstResponder)
{
    tester.click(*tester.findText("open"));
    // The field stays shown, since isEditing is still true, but its focus state turns false.
    tester.loseFocus();
    EXPECT_THAT(*log, ElementsAre("focused", "unfocused"));
    tester.type("9");
    EXPECT_EQ(tester.findTextField()->text, "2.5") << "keys reach no field";
    tester.click(*tester.findTextField());
    EXPECT_THAT(*log, ElementsAre("focused", "unfocused", "focused")) << "a click gives it the focus back";
}

TEST_F(TextFieldTest, takesTheWidthItIsOfferedAndItsFontsLineHeight)
{
    // Held for the scope of the test so the layout measures with fixed metrics. The 80 comes from
    // frame(80, nullopt); the 19 is the line height.
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    tester.click(*tester.findText("open"));
    EXPECT_EQ(tester.findTextField()->frame.size, (CGSize{80, 19}));
}

TEST_F(TextFieldTest, deletesPastedTextWholeCharacterByWholeCharacter)
{
    // Each entry is one visible character made of several code points.
    const std::string characters[] = {"e\u0301\u0323", "\U0001F1EB\U0001F1F7", "\U0001F468\u200D\U0001F469\u200D\U0001F467",
                                      "\u0928\u093f"};
    // Cleared first, so that Control-V pastes only this string.
    AppKit::NSPasteboard::general()->clearContents();
    AppKit::NSPasteboard::general()->setString("ab" + characters[0] + characters[1] + characters[2] + characters[3],
                                               AppKit::NSPasteboardTypeString);
    tester.click(*tester.findText("open"));
    // Control-V replaces the selected "2.5", so the text becomes "ab" followed by the four
    // characters.
    tester.pressKey("v", AppKit::NSEventModifierFlagControl);
    // Works from the last character back. Each check compares the text's tail bytes with one whole
    // character, so a Delete that took off only part of one would fail the next check.
    for (int remaining = 4; remaining > 0; --remaining) {
        EXPECT_EQ(tester.findTextField()->text.substr(tester.findTextField()->text.size() - characters[remaining - 1].size()),
                  characters[remaining - 1]);
        tester.pressDelete();
    }
    EXPECT_EQ(tester.findTextField()->text, "ab");
}

TEST_F(TextFieldTest, movesSelectsAndUndoesAsTheFieldEditorDoes)
{
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    const auto shift = AppKit::NSEventModifierFlagShift;
    tester.click(*tester.findText("open"));
    // Replaces the selected "2.5" with "one two".
    tester.type("one two");
    tester.pressKey(AppKit::NSEventSpecialKey::home);
    // Home, then Shift-Right twice, selects "on". The plain Right that follows collapses the
    // selection to its end, where "_" goes in.
    tester.pressKey(AppKit::NSEventSpecialKey::rightArrow, shift);
    tester.pressKey(AppKit::NSEventSpecialKey::rightArrow, shift);
    tester.pressKey(AppKit::NSEventSpecialKey::rightArrow);
    tester.type("_");
    EXPECT_EQ(tester.findTextField()->text, "on_e two") << "Right on a selection goes to its end";
    tester.pressKey(AppKit::NSEventSpecialKey::end);
    // From the end, this selects "two". Control-X then cuts it and Control-Z puts it back.
    tester.pressKey(AppKit::NSEventSpecialKey::leftArrow, AppKit::NSEventModifierFlagControl | shift);
    tester.pressKey("x", AppKit::NSEventModifierFlagControl);
    EXPECT_EQ(tester.findTextField()->text, "on_e ") << "Control-Shift-Left selects the word before";
    tester.pressKey("z", AppKit::NSEventModifierFlagControl);
    EXPECT_EQ(tester.findTextField()->text, "on_e two");

    // Every code point of the 13-point font is 7.8 points wide, after the field's 4-point inset:
    // a double click on the left half of the "t" takes "two" alone.
    const CGRect field = tester.findTextField()->frame;
    // 4 + 7.8 × 5.2 = 44.56 points in from the field's left edge. Index 5 of "on_e two" is the
    // "t", spanning 39 to 46.8 points past the inset, and 40.56 falls in its left half. The second
    // press, with a click count of 2, selects the word.
    tester.press({field.minX() + 4 + 7.8 * 5.2, field.midY()}, 0, 1);
    tester.release({field.minX() + 4 + 7.8 * 5.2, field.midY()});
    tester.press({field.minX() + 4 + 7.8 * 5.2, field.midY()}, 0, 2);
    tester.release({field.minX() + 4 + 7.8 * 5.2, field.midY()});
    tester.type("2");
    EXPECT_EQ(tester.findTextField()->text, "on_e 2");
}

TEST(TextFieldFocus, movesToTheFieldWhoseFocusStateIsSetAndTheOtherStateTurnsFalse)
{
    const Log first = std::make_shared<std::vector<std::string>>();
    const Log second = std::make_shared<std::vector<std::string>>();
    // Two editors in one stack, each logging apart. The index given to findText and findTextField
    // counts in stack order.
    HostingTester tester(VStack({Editor{first}, Editor{second}}), {200, 200});
    tester.click(*tester.findText("open", 0));
    // The second click moves the focus, so the first editor's state turns false and it logs
    // "unfocused".
    tester.click(*tester.findText("open", 1));
    EXPECT_THAT(*first, ElementsAre("focused", "unfocused"));
    EXPECT_THAT(*second, ElementsAre("focused"));
    tester.type("7");
    EXPECT_EQ(tester.findTextField(1)->text, "7");
    EXPECT_EQ(tester.findTextField(0)->text, "2.5");
}

// Two fields bound to strings of their own, one above the other.
struct TwoFields {
    // Held by pointer, so the bindings copied into the view write where the test reads, even
    // though fields is const.
    std::shared_ptr<std::string> top = std::make_shared<std::string>();
    std::shared_ptr<std::string> bottom = std::make_shared<std::string>();

    static Binding<std::string> binding(const std::shared_ptr<std::string>& text)
    {
        // Reads and writes go through the captured pointer, never through a copy.
        return {[text] { return *text; }, [text](std::string typed) { *text = std::move(typed); }};
    }
    View body() const { return VStack({TextField("", binding(top)), Text("between"), TextField("", binding(bottom))}); }
};

TEST(TextFieldFocus, arrivingAlongTheWindowsKeyViewLoopGoesToTheFirstFieldOrGoingBackToTheLast)
{
    // A real window rather than a HostingTester, so that Tab travels the window's key view loop
    // from the plain field into the host.
    const auto window = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {300, 200}});
    window->setContentView(std::make_shared<AppKit::NSView>(CGRect{{0, 0}, {300, 200}}));
    const auto above = AppKit::make<AppKit::NSTextField>(CGRect{{10, 160}, {100, 22}});
    const TwoFields fields;
    const auto host = std::make_shared<NSHostingView>(fields);
    host->setFrame({{10, 10}, {280, 120}});
    window->contentView()->addSubview(above);
    window->contentView()->addSubview(host);
    window->makeKey();
    const auto key = [&window](const std::string& characters, AppKit::NSEventModifierFlags modifiers = 0) {
        window->sendEvent(AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, modifiers, 0, characters, false));
        // Running the loop once after each key lets the views update before the next one.
        Foundation::RunLoop::main().runFor(0);
    };
    const std::string tab = AppKit::NSEvent::characters(AppKit::NSEventSpecialKey::tab);

    key(tab);
    ASSERT_TRUE(above->currentEditor());
    // The second Tab enters the host at its first field, top, and "a" is typed there.
    key(tab);
    key("a");
    key(tab, AppKit::NSEventModifierFlagShift);
    ASSERT_TRUE(above->currentEditor()) << "back out of the hosting view";
    // Coming back in with Shift-Tab lands on the last field, bottom, which gets the "b".
    key(tab, AppKit::NSEventModifierFlagShift);
    key("b");
    EXPECT_EQ(*fields.top, "a");
    EXPECT_EQ(*fields.bottom, "b");

    // A click decides for itself: on the text between the fields, it focuses none.
    window->makeFirstResponder(above);
    // The point lies on the "between" text, so neither binding changes with the "c".
    for (const auto type : {AppKit::NSEventType::leftMouseDown, AppKit::NSEventType::leftMouseUp})
        window->sendEvent(AppKit::NSEvent::mouseEvent(type, {150, 70}, 0, 1, 1));
    key("c");
    EXPECT_EQ(*fields.top, "a");
    EXPECT_EQ(*fields.bottom, "b");
}

} // namespace
} // namespace SwiftUI
