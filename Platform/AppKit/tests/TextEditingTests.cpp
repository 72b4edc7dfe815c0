/*
 * Tests how an NSTextField edits its text through its field editor when a WindowTester drives it
 * with clicks, drags and keys. The fixture puts two fields in a key window, both wired to an Owner
 * that logs each delegate notification and the action as a string, so a test can compare the log
 * with the exact sequence expected. Fixed text metrics give every character a known width, so
 * atCharacter turns a character index into a point in the field. Table-driven tests loop over
 * cases: each sets the text, clicks to start editing, runs its steps and ends with
 * makeFirstResponder(nullptr), so the next case begins a fresh session.
 */
#include "AppKit/NSApplication.h"
#include "AppKit/NSPasteboard.h"
#include "AppKit/NSTextField.h"
#include "AppKit/testing/WindowTester.h"

#include "CoreGraphics/testing/FixedTextMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

// Hears a field as its owner would: its delegate messages and its action, in order.
struct Owner : NSObject, NSTextFieldDelegate {
    void controlTextDidBeginEditing(const Foundation::Notification&) override { log.push_back("begin"); }
    void controlTextDidChange(const Foundation::Notification& n) override
    {
        // The notification's object is the field, so the log holds the whole text after each
        // change: typing "cd" after "ab" gives "change abc" and then "change abcd".
        log.push_back("change " + std::dynamic_pointer_cast<NSTextField>(n.object)->stringValue());
    }
    void controlTextDidEndEditing(const Foundation::Notification& n) override
    {
        // The movement that ended editing is logged by number; the tests expect 16 after Return,
        // 17 after Tab, 23 after Escape and 0 after a click elsewhere.
        const auto movement = std::any_cast<NSTextMovement>(n.userInfo.at(NSTextMovementUserInfoKey));
        log.push_back("end " + std::to_string(static_cast<long>(movement)));
    }
    bool tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender) override
    {
        // Only the fields' action is taken here; any other selector goes on to NSObject's
        // handling.
        if (action != "fieldChanged:")
            return NSObject::tryToPerform(action, sender);
        log.push_back("action " + std::static_pointer_cast<NSTextField>(sender)->stringValue());
        // Returning true reports the action as handled.
        return true;
    }
    std::vector<std::string> log;
};

// Two fields in a key window, one after the other in the key view loop, with fixed text metrics:
// each character of the 12-point font is 7.2 points wide, and a field's text starts 2 points in.
class TextFieldEditing : public testing::Test {
protected:
    void SetUp() override
    {
        // Clears the shared pasteboard so the cut, copy and paste cases never see text left by an
        // earlier test.
        NSPasteboard::general()->clearContents();
        for (const auto& field : {first, second}) {
            tester.content().addSubview(field);
            // Both fields share one owner as delegate and target, so a single log shows both
            // fields' messages in order.
            field->setDelegate(owner);
            field->setTarget(owner);
            field->setAction("fieldChanged:");
        }
        // The two views point at each other, so Tab from either field moves to the other.
        first->setNextKeyView(second);
        second->setNextKeyView(first);
    }

    // Turns a character index into a point in a field's space: x is the 2-point inset plus 7.2 per
    // character, and y 11 is the middle of the 22-point-high field. atCharacter(2) is 16.4, the
    // gap after the second character; atCharacter(7.5) is 56, the middle of the eighth.
    static CGPoint atCharacter(double index) { return {2 + 7.2 * index, 11}; }
    // Null whenever the first field is not editing.
    std::shared_ptr<NSText> editor() { return first->currentEditor(); }

    // Being declared first, it is constructed before the tester and fields and destroyed after
    // them.
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    WindowTester tester{{300, 100}};
    // Frames are in the content view's space; the fields are 200 wide, so x 198 is past the end of
    // any short text.
    std::shared_ptr<NSTextField> first = make<NSTextField>(CGRect{{10, 10}, {200, 22}});
    std::shared_ptr<NSTextField> second = make<NSTextField>(CGRect{{10, 50}, {200, 22}});
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
};

struct EditSequence {
    const char* name;
    std::string initial;
    // Selections are counted in UTF-8 bytes, not characters: "café!" is five characters but six
    // bytes, so its caret at the end is {6, 0}.
    std::function<void(WindowTester&)> steps; // after a click at the end of the text
    std::string expected;
    Foundation::NSRange selection; // bytes
};

// Each row's steps start with the insertion point at the end of its initial text.
TEST_F(TextFieldEditing, editSequencesChangeTheTextAndSelectionAsTyped)
{
    const auto control = NSEventModifierFlagControl;
    const auto shift = NSEventModifierFlagShift;
    const EditSequence sequences[] = {
        {"typing inserts at the insertion point", "hello", [](WindowTester& t) { t.type(" world"); }, "hello world", {11, 0}},
        {"typing replaces a selection", "hello",
         [](WindowTester& t) { t.click(t.content(), {12 + 7.2, 21}, 0, 3), t.type("bye"); }, "bye", {3, 0}},
        {"Delete removes a whole two-byte character", "caf\u00e9", [](WindowTester& t) { t.press(NSEventSpecialKey::deleteBackward); }, "caf", {3, 0}},
        {"Delete removes a letter with its combining accent", "cafe\u0301",
         [](WindowTester& t) { t.press(NSEventSpecialKey::deleteBackward); }, "caf", {3, 0}},
        {"a composed character arrives whole", "caf", [](WindowTester& t) { t.type("\u00e9!"); }, "caf\u00e9!", {6, 0}},
        {"Shift-Left extends, typing replaces", "hello",
         [shift](WindowTester& t) {
             // From the end of "hello", two Shift-Lefts select "lo" as {3, 2}, and typing replaces
             // it, leaving the caret at 4.
             t.press(NSEventSpecialKey::leftArrow, shift);
             t.press(NSEventSpecialKey::leftArrow, shift);
             t.type("X");
         },
         "helX", {4, 0}},
        {"Right on a selection puts the insertion point at its end", "hello",
         [shift](WindowTester& t) {
             // Home and two Shift-Rights select "he"; a plain Right collapses the selection to its
             // end at 2, so X lands there and the caret ends at 3.
             t.press(NSEventSpecialKey::home);
             t.press(NSEventSpecialKey::rightArrow, shift);
             t.press(NSEventSpecialKey::rightArrow, shift);
             t.press(NSEventSpecialKey::rightArrow);
             t.type("X");
         },
         "heXllo", {3, 0}},
        {"Left on a selection puts the insertion point at its start", "hello",
         [shift](WindowTester& t) {
             // The selection "lo" collapses to its start at 3; X goes in there and the caret ends
             // at 4.
             t.press(NSEventSpecialKey::leftArrow, shift);
             t.press(NSEventSpecialKey::leftArrow, shift);
             t.press(NSEventSpecialKey::leftArrow);
             t.type("X");
         },
         "helXlo", {4, 0}},
        {"Control-Left moves by word", "one two three",
         [control](WindowTester& t) {
             // From the end of "one two three", Control-Left stops at the start of "three", index
             // 8.
             t.press(NSEventSpecialKey::leftArrow, control);
             t.type("_");
         },
         "one two _three", {9, 0}},
        {"forward Delete at the start", "xyz",
         [](WindowTester& t) {
             // At index 0 forward Delete removes the "x" after the caret, and the caret stays at
             // 0.
             t.press(NSEventSpecialKey::home);
             t.press(NSEventSpecialKey::deleteForward);
         },
         "yz", {0, 0}},
        {"Home, Shift-End and Delete empty the field", "gone",
         [shift](WindowTester& t) {
             // Shift-End from index 0 selects the whole text, so one Delete leaves the field
             // empty.
             t.press(NSEventSpecialKey::home);
             t.press(NSEventSpecialKey::end, shift);
             t.press(NSEventSpecialKey::deleteBackward);
         },
         "", {0, 0}},
        {"cut a word and paste it at the end", "abc def",
         [control](WindowTester& t) {
             // A double click in the content view's space: the field's x of 10 plus the 2-point
             // inset puts character 1.5, the middle of "b", at 22.8, and y 21 is the field's
             // middle. It selects "abc" as {0, 3}.
             t.click(t.content(), {12 + 7.2 * 1.5, 21}, 0, 2);
             t.press("x", control);
             t.press(NSEventSpecialKey::end);
             // Pastes the cut "abc" after " def", giving " defabc" with the caret at 7.
             t.press("v", control);
         },
         " defabc", {7, 0}},
        {"copy all and paste twice", "ab",
         [control](WindowTester& t) {
             t.press("a", control);
             t.press("c", control);
             // Right collapses the full selection to its end at 2, so the paste appends.
             t.press(NSEventSpecialKey::rightArrow);
             t.press("v", control);
         },
         "abab", {4, 0}},
        {"undo takes back one paste of two in a row", "ab",
         [control](WindowTester& t) {
             t.press("a", control);
             t.press("c", control);
             t.press(NSEventSpecialKey::rightArrow);
             t.press("v", control);
             t.press("v", control);
             // The two pastes give "ababab"; one undo takes back only the second, not both.
             t.press("z", control);
         },
         "abab", {4, 0}},
        {"undo takes back the paste alone of a cut and a paste", "abc def",
         [control](WindowTester& t) {
             t.click(t.content(), {12 + 7.2 * 1.5, 21}, 0, 2);
             t.press("x", control);
             // Pasting straight back over the cut restores "abc def"; the undo must take back only
             // that paste, leaving " def".
             t.press("v", control);
             t.press("z", control);
         },
         " def", {0, 0}},
        {"undo takes back a run of typing, redo brings it again", "a",
         [control, shift](WindowTester& t) {
             // "axyz" after typing; undo gives "a" and Control-Shift-Z redoes it. Left then puts
             // the caret at 3, Delete removes the "y" before it, and the last undo brings the "y"
             // back selected at {2, 1}.
             t.type("xyz");
             t.press("z", control);
             t.press("z", control | shift);
             t.press(NSEventSpecialKey::leftArrow);
             t.press(NSEventSpecialKey::deleteBackward);
             t.press("z", control);
         },
         "axyz", {2, 1}}, // undoing a deletion selects what it brings back
    };
    for (const EditSequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        first->setStringValue(sequence.initial);
        // A click at x 198, beyond the text, puts the insertion point at the end of the text.
        tester.click(*first, {198, 11});
        // Stops the case if the click began no editing session, since the steps and selection
        // check need an editor.
        ASSERT_TRUE(editor());
        sequence.steps(tester);
        EXPECT_EQ(first->stringValue(), sequence.expected);
        ASSERT_TRUE(editor());
        EXPECT_EQ(editor()->selectedRange(), sequence.selection);
        // Ending the session here makes each case start a new one; the owner's log keeps growing
        // across cases but is not checked in this test.
        tester.window().makeFirstResponder(nullptr);
    }
}

// One character of a script as the keys must treat it, and a word of it.
struct Script {
    const char* name;
    std::string character;
    std::string word;
};

// Each character is several code points that the keys must treat as one.
const Script scripts[] = {
    {"a letter with combining marks", "e\u0301\u0323", "cafe\u0301s"},
    {"Hebrew with its points", "\u05e9\u05c1\u05b8", "\u05e9\u05c1\u05b8\u05dc\u05d5\u05b9\u05dd"},
    {"a Devanagari syllable", "\u0928\u093f", "\u0928\u092e\u0938\u094d\u0924\u0947"},
    {"a flag", "\U0001F1EB\U0001F1F7", "\U0001F1EB\U0001F1F7"},
    {"a family joined by zero-width joiners", "\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
    {"CJK", "\u6f22", "\u6f22"},
};

TEST_F(TextFieldEditing, keysMoveOverAndRemoveWholeCharactersInEveryScript)
{
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        const std::string& c = script.character;
        // Three copies of the character after two ASCII letters, so byte offsets are easy to
        // state.
        first->setStringValue("ab" + c + c + c);
        tester.click(*first, {198, 11});
        tester.press(NSEventSpecialKey::leftArrow);
        // One Left from the end steps over one whole character, to byte 2 + 2 × size; for a
        // three-byte CJK character that is 8.
        EXPECT_EQ(editor()->selectedRange(), (Foundation::NSRange{2 + 2 * c.size(), 0})) << "Left";
        tester.press(NSEventSpecialKey::deleteBackward);
        EXPECT_EQ(first->stringValue(), "ab" + c + c) << "Delete";
        // After the Delete the caret sits between the two copies left, so forward Delete removes
        // the second.
        tester.press(NSEventSpecialKey::deleteForward);
        EXPECT_EQ(first->stringValue(), "ab" + c) << "forward Delete";
        tester.press(NSEventSpecialKey::home);
        tester.press(NSEventSpecialKey::rightArrow);
        tester.press(NSEventSpecialKey::rightArrow);
        // Two Rights step over "a" and "b"; Shift-Right must then select exactly one character's
        // bytes.
        tester.press(NSEventSpecialKey::rightArrow, NSEventModifierFlagShift);
        EXPECT_EQ(editor()->selectedRange(), (Foundation::NSRange{2, c.size()})) << "Shift-Right";
        tester.window().makeFirstResponder(nullptr);
    }
}

// In every script, and where a word touches the one before it with nothing between them.
TEST_F(TextFieldEditing, aDoubleClickAnywhereOnAWordsFirstCharacterSelectsThatWordAlone)
{
    struct Case {
        std::string name;
        std::string before;
        std::string word;
        std::string after;
    };
    std::vector<Case> cases;
    // Here each script's word stands apart, with a space on either side.
    for (const Script& script : scripts)
        cases.push_back({script.name, "x ", script.word, " y"});
    // These words touch the text before them with no space, so the word boundary must come from
    // the change in script or from word breaking alone.
    cases.push_back({"Thai words", "\u0e20\u0e32\u0e29\u0e32", "\u0e44\u0e17\u0e22", ""});
    cases.push_back({"katakana after kanji", "\u65e5\u672c\u8a9e", "\u30c6\u30ad\u30b9\u30c8", ""});
    cases.push_back({"hiragana after kanji", "\u6f22\u5b57", "\u304b\u306a", ""});
    cases.push_back({"katakana after Latin", "test", "\u30c6\u30b9\u30c8", ""});
    // Counts the bytes that are not UTF-8 continuation bytes (those of the form 10xxxxxx), which
    // is one per code point: "x " gives 2.
    const auto codePoints = [](const std::string& text) { return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first->setStringValue(c.before + c.word + c.after);
        tester.click(*first, {198, 11});
        // With fixed metrics every code point is as wide, so a quarter in is the first character's left half.
        tester.click(*first, atCharacter(static_cast<double>(codePoints(c.before)) + 0.25), 0, 2);
        // The word's range is in bytes: it starts after the bytes of the text before it.
        EXPECT_EQ(editor()->selectedRange(), (Foundation::NSRange{c.before.size(), c.word.size()}));
        tester.window().makeFirstResponder(nullptr);
    }
    first->setStringValue("one.two three");
    // Character 4.2 lies in the "t" of "two"; the period ends "one", so only "two" is selected.
    tester.click(*first, atCharacter(4.2), 0, 2);
    EXPECT_EQ(editor()->selectedRange(), (Foundation::NSRange{4, 3})) << "a stop ends the word before";
}

// Where the line does not start at the editor's left edge, a double click still takes the word
// the pointer is on: in the middle of a centred field, and at the end of one scrolled to the left.
TEST_F(TextFieldEditing, aDoubleClickInACentredOrScrolledFieldSelectsTheWordUnderThePointer)
{
    struct Case {
        const char* name;
        NSTextAlignment alignment;
        std::string text;
        std::size_t under; // the character clicked
        Foundation::NSRange word;
    };
    // In "alpha beta gamma" character 7 is the "e" of "beta" at {6, 4}. The long text is 44
    // characters, 316.8 points, wider than the 200-point field, and character 41 lies in "nine" at
    // {40, 4}.
    const Case cases[] = {
        {"centred", NSTextAlignment::center, "alpha beta gamma", 7, {6, 4}},
        {"scrolled", NSTextAlignment::natural, "one two three four five six seven eight nine", 41, {40, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first->setAlignment(c.alignment);
        first->setStringValue(c.text);
        tester.click(*first, {198, 11});
        // For the long text, End scrolls its end into view, so the line starts left of the
        // editor's edge.
        tester.press(NSEventSpecialKey::end);
        // The middle of the character, in the field's space: where the editor draws it.
        const double x = editor()->frame().minX() + (editor()->locationOfCharacter(c.under) + editor()->locationOfCharacter(c.under + 1)) / 2;
        // Makes sure each case really has an offset line; otherwise it would test nothing beyond
        // the plain double click.
        ASSERT_NE(editor()->locationOfCharacter(0), 0) << "the line starts away from the editor's left edge";
        // The click is in the field's space, as x was computed.
        tester.click(*first, {x, 11}, 0, 2);
        EXPECT_EQ(editor()->selectedRange(), c.word);
        tester.window().makeFirstResponder(nullptr);
    }
}

TEST_F(TextFieldEditing, theOwnerHearsBeginChangesAndEndInOrderAndTheActionOnReturn)
{
    first->setStringValue("ab");
    // Character 2 is the end of "ab".
    tester.click(*first, atCharacter(2));
    tester.type("cd");
    tester.press(NSEventSpecialKey::carriageReturn);
    // "begin" comes with the first change, one change is heard per typed character, and the action
    // follows the end of editing with the final text.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"begin", "change abc", "change abcd", "end 16", "action abcd"}));
    EXPECT_TRUE(first->currentEditor()) << "Return keeps the keyboard";
    EXPECT_EQ(editor()->selectedRange(), (Foundation::NSRange{0, 4})) << "with the text selected again";

    owner->log.clear();
    // Return has ended the session but left the text selected, so "x" replaces it and starts a new
    // session, heard again as "begin".
    tester.type("x");
    tester.press(NSEventSpecialKey::tab);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"begin", "change x", "end 17", "action x"}));
    EXPECT_EQ(first->stringValue(), "x");
    EXPECT_FALSE(first->currentEditor());
    EXPECT_TRUE(second->currentEditor()) << "Tab goes on to the next key view";
    // The second field is empty, so its editor starts with the caret at 0.
    EXPECT_EQ(second->currentEditor()->selectedRange(), (Foundation::NSRange{0, 0}));
}

TEST_F(TextFieldEditing, escapeTakesBackWhatWasTypedAndKeepsTheKeyboardWithoutAnAction)
{
    first->setStringValue("7.5");
    tester.click(*first, atCharacter(3));
    // Control-A selects all, so the "3" replaces the whole text.
    tester.press("a", NSEventModifierFlagControl);
    tester.type("3");
    // Escape is pressed as its control character.
    tester.press("\x1b");
    EXPECT_EQ(first->stringValue(), "7.5") << "the text the owner was last sent";
    // Restoring the text is heard as a change back to "7.5", and Escape ends editing without an
    // action.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"begin", "change 3", "change 7.5", "end 23"})) << "no action";
    ASSERT_TRUE(editor()) << "the field keeps the keyboard";
    EXPECT_EQ(tester.window().firstResponder(), editor());
    EXPECT_EQ(editor()->string(), "7.5");
    EXPECT_EQ(editor()->selectedRange(), (Foundation::NSRange{0, 3})) << "its text selected again";

    owner->log.clear();
    // A second Escape, with nothing typed since, is heard only as an end.
    tester.press("\x1b");
    EXPECT_EQ(owner->log, (std::vector<std::string>{"end 23"})) << "nothing typed: nothing to take back";
    // The text is selected again, so "8" replaces it and starts a new session.
    tester.type("8");
    tester.press(NSEventSpecialKey::carriageReturn);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"end 23", "begin", "change 8", "end 16", "action 8"})) << "a new session";
}

TEST_F(TextFieldEditing, aClickElsewhereEndsEditingWithoutAnActionUnlessChanged)
{
    first->setStringValue("keep");
    tester.click(*first, atCharacter(4));
    tester.type("s");
    // Content point {250, 90} lies outside both fields, which span x 10 to 210.
    tester.click(tester.content(), {250, 90});
    EXPECT_EQ(owner->log, (std::vector<std::string>{"begin", "change keeps", "end 0", "action keeps"}));
    EXPECT_FALSE(first->currentEditor()) << "a click on the background ends the edit";

    owner->log.clear();
    // A click alone starts no "begin"; only a change does. Clicking the second field then ends the
    // first with movement 0 and, with nothing changed, no action.
    tester.click(*first, atCharacter(2));
    tester.click(*second, atCharacter(0));
    EXPECT_EQ(owner->log, (std::vector<std::string>{"end 0"})) << "nothing changed, so no action";
    EXPECT_TRUE(second->currentEditor());
}

TEST_F(TextFieldEditing, aPressOnTheFieldsOwnEdgeKeepsItsEditingSession)
{
    first->setStringValue("ab");
    tester.click(*first, atCharacter(2));
    tester.type("c");
    owner->log.clear();
    // Inside the field's bezel, outside its editor's frame: the session goes on, nothing is sent.
    tester.click(*first, {first->bounds().maxX() - 1, 11});
    // The message, and with it front(), is evaluated only when the check fails, that is when the
    // log is not empty.
    EXPECT_TRUE(owner->log.empty()) << owner->log.front();
    ASSERT_TRUE(first->currentEditor());
    tester.type("d");
    // The "d" lands after "abc", so the caret kept its place through the press.
    EXPECT_EQ(first->stringValue(), "abcd");
}

TEST_F(TextFieldEditing, theMouseSelectsByClickDragDoubleAndTripleClick)
{
    first->setStringValue("alpha beta gamma");
    // 3.4 is nearer the gap at 3 than the one at 4, so the caret goes to 3.
    tester.click(*first, atCharacter(3.4));
    EXPECT_EQ(editor()->selectedRange(), (Foundation::NSRange{3, 0})) << "the nearest gap between characters";
    tester.click(*first, atCharacter(8), NSEventModifierFlagShift);
    EXPECT_EQ(editor()->selectedRange(), (Foundation::NSRange{3, 5})) << "Shift-click extends";
    // A drag from the gap at 1 to the gap at 9 selects the eight characters between them.
    tester.drag(*first, atCharacter(1), atCharacter(9));
    EXPECT_EQ(editor()->selectedRange(), (Foundation::NSRange{1, 8}));
    // Character 7.5 is inside "beta", characters 6 to 9.
    tester.click(*first, atCharacter(7.5), 0, 2);
    EXPECT_EQ(editor()->selectedRange(), (Foundation::NSRange{6, 4})) << "a double click takes the word";
    // A double click's drag goes by words, either way, and keeps the word it started on.
    tester.click(*first, atCharacter(7.5));
    // The drag ends inside "gamma", which ends at 16, so the selection runs from the start of
    // "beta" at 6 to 16.
    tester.drag(*first, atCharacter(7.5), atCharacter(12.5), 2);
    EXPECT_EQ(editor()->selectedRange(), (Foundation::NSRange{6, 10})) << "to the right";
    tester.click(*first, atCharacter(7.5));
    // Dragging left into "alpha" keeps all of "beta" and adds "alpha": from 0 to 10.
    tester.drag(*first, atCharacter(7.5), atCharacter(2.5), 2);
    EXPECT_EQ(editor()->selectedRange(), (Foundation::NSRange{0, 10})) << "to the left";
    // A triple click takes the whole line of 16 characters.
    tester.click(*first, atCharacter(7.5), 0, 3);
    EXPECT_EQ(editor()->selectedRange(), (Foundation::NSRange{0, 16}));
}

TEST_F(TextFieldEditing, longTextScrollsToKeepTheInsertionPointInSight)
{
    tester.click(*first, atCharacter(0));
    // Forty characters are 288 points, wider than the field, so typing them must scroll.
    tester.type(std::string(40, 'w'));
    const double visibleWidth = editor()->bounds().width();
    EXPECT_GT(editor()->horizontalScrollOffset(), 0);
    // The caret after the last character is in the editor's visible space, so it must lie between
    // 0 and the visible width.
    const double caret = editor()->locationOfCharacter(40);
    EXPECT_GE(caret, 0);
    EXPECT_LE(caret, visibleWidth);
    tester.press(NSEventSpecialKey::home);
    EXPECT_EQ(editor()->horizontalScrollOffset(), 0);

    // Deleting at the end of the scrolled text brings the rest in from the left: the text still
    // ends at the view's right edge, with no empty space after it.
    tester.press(NSEventSpecialKey::end);
    // The 35 characters left are still 252 points wide, so the text stays scrolled.
    for (int deleted = 0; deleted < 5; ++deleted)
        tester.press(NSEventSpecialKey::deleteBackward);
    EXPECT_GT(editor()->horizontalScrollOffset(), 0);
    // The gap after the last character must sit at the right edge, not further left with empty
    // space after it.
    EXPECT_NEAR(editor()->locationOfCharacter(35), visibleWidth - 1, 1e-9);
}

TEST_F(TextFieldEditing, onlyTheFieldEditorShowsTheTextWhileEditingAndThePlaceholderShowsWhenEmpty)
{
    first->setPlaceholderString("Name");
    // Collects the text of every text-drawing call in a fresh recording of the window.
    const auto textsDrawn = [&] {
        std::vector<std::string> texts;
        for (const auto& call : tester.record())
            if (call.kind == CoreGraphics::CGRecordedCall::Kind::text)
                texts.push_back(call.text.text);
        return texts;
    };
    // Drawn before any editing starts.
    EXPECT_EQ(textsDrawn(), std::vector<std::string>{"Name"}) << "the first's placeholder; the second shows nothing";
    tester.click(*first, atCharacter(0));
    tester.type("Ada");
    // The field no longer draws its own copy of the text, and the placeholder is gone once there
    // is text.
    EXPECT_EQ(textsDrawn(), std::vector<std::string>{"Ada"}) << "once, by the field editor";
}

} // namespace
} // namespace AppKit
