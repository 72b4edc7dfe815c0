/*
 * Checks that a text field's editor handles lines mixing right-to-left and left-to-right letters.
 * It checks where the insertion point is placed and drawn, what Delete removes, where a click
 * lands, and which stretches a selection highlights. It also checks where the insertion point sits
 * after characters the font may not draw. The fixture makes a field in a window tester and starts
 * editing with `edit`. `caretColumns` renders the window into a bitmap and finds the red insertion
 * point by its colour, so `edit` must run before `caretColumns`.
 */
#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSPasteboard.h"
#include "AppKit/NSTextField.h"
#include "AppKit/testing/WindowTester.h"

#include "CoreGraphics/CGBitmapContext.h"
#include "CoreGraphics/CGTextLine.h"
#include "CoreGraphics/TextBoundaries.h"
#include "CoreGraphics/testing/MixedDirectionTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

using CoreGraphics::testing::MixedText;

// Which way a letter reads: Hebrew and Arabic right to left, Latin letters and digits left to
// right; none for spaces, whose way depends on their neighbours.
std::optional<bool> readsRightToLeft(std::string_view character)
{
    // Only the first byte is read, so the string must not be empty; in UTF-8 a byte below 0x80 is
    // a whole ASCII character.
    const auto first = static_cast<unsigned char>(character[0]);
    if (first < 0x80)
        return std::isalnum(first) ? std::optional<bool>(false) : std::nullopt;
    // Any other multibyte character, such as an emoji, yields false and so counts as reading left
    // to right, not as having no way.
    return first >= 0xD6 && first <= 0xDB; // U+0580 to U+06FF
}

// A field in the system font at 1x or 2x, edited in the window's field editor, whose insertion
// point is drawn in pure red. Points are in the window's flipped content space.
class MixedDirectionEditing : public testing::TestWithParam<std::tuple<MixedText, CGFloat>> {
protected:
    // The font and field are already made by the member initialisers; adding the field to the
    // content view lets the tester's clicks and drawing reach it.
    void SetUp() override
    {
        field->setFont(font);
        tester.content().addSubview(field);
    }

    const std::string& text() const { return std::get<0>(GetParam()).text; }
    CGFloat scale() const { return std::get<1>(GetParam()); }

    // Starts editing the text, the insertion point at its end.
    std::shared_ptr<NSText> edit(const std::string& string)
    {
        // The click lands 4 points in from the field's right edge at height 12, past the end of
        // the text, which puts the insertion point at the end.
        field->setStringValue(string);
        tester.click(*field, {field->bounds().maxX() - 4, 12});
        // The field has a current editor only once the click has started editing.
        const auto editor = field->currentEditor();
        // Pure red lets `caretColumns` find the insertion point by colour alone; the cast assumes
        // the editor is an `NSTextView`.
        static_cast<NSTextView&>(*editor).setInsertionPointColor(std::make_shared<NSColor>(1, 0, 0, 1));
        return editor;
    }
    // Where the editor's line starts, in the window's content space.
    CGFloat lineStart(const NSText& editor) { return editor.convert(CGRect{}, &tester.content()).minX(); }
    // The columns (in points) where the insertion point's red shows.
    std::vector<CGFloat> caretColumns()
    {
        // Settling first lets pending layout and insertion point drawing happen before the
        // snapshot.
        tester.settle();
        // The bitmap matches the window's size and scale, so pixel x stands for x / scale points.
        const auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(CoreGraphics::CGSize{300, 60}, scale());
        tester.window().displayContent(std::make_shared<NSGraphicsContext>(bitmap, false));
        std::vector<CGFloat> columns;
        // Columns are scanned left to right, so the result is in ascending order and `front()` is
        // the leftmost.
        for (int x = 0; x < bitmap->pixelsWide(); ++x)
            for (int y = static_cast<int>(14 * scale()); y < static_cast<int>(30 * scale()); ++y) {
                const auto pixel = bitmap->pixel(x, y);
                // Each column is added at most once because the row loop breaks at its first red
                // pixel; at 2x, pixel 41 becomes 20.5 points.
                if (pixel.red > 200 && pixel.green < 80 && pixel.blue < 80) {
                    columns.push_back(x / scale());
                    break;
                }
            }
        return columns;
    }

    const std::shared_ptr<NSFont> font = NSFont::systemFont(13);
    // The tester reads `scale()` from the test parameter while the fixture is being constructed,
    // before `SetUp`.
    WindowTester tester{{300, 60}, scale()};
    std::shared_ptr<NSTextField> field = make<NSTextField>(CGRect{{10, 10}, {280, 24}});
};

// For each character followed by one of the same way, this puts the insertion point after it and
// checks three things: the editor's location, the drawn column, and what Delete removes.
TEST_P(MixedDirectionEditing, theInsertionPointIsDrawnBesideTheCharacterThatDeleteRemoves)
{
    const CoreGraphics::CGTextLine line = NSString(text()).line({font, nullptr});
    const std::vector<std::string_view> characters = CoreGraphics::characters(text());
    std::size_t offset = 0;
    // The last character is skipped because it has no following character to compare with.
    for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
        const std::size_t start = offset;
        // Offsets count UTF-8 bytes, so a two-byte Hebrew letter after "abc " spans start 4 to
        // offset 6.
        offset += characters[i].size();
        const auto before = readsRightToLeft(characters[i]);
        const auto after = readsRightToLeft(characters[i + 1]);
        // Where the way of reading changes, the insertion point has two places.
        if (!before || before != after)
            continue;
        SCOPED_TRACE("after the character at " + std::to_string(start));
        const auto editor = edit(text());
        editor->setSelectedRange({offset, 0});
        // The edge of the character by which reading leaves it.
        const auto [left, right] = line.extentsOfRange(start, offset).front();
        // Reading leaves a right-to-left character by its left edge and a left-to-right one by its
        // right edge.
        const CGFloat edge = *before ? left : right;
        EXPECT_NEAR(editor->locationOfCharacter(offset), edge, 0.01);
        const std::vector<CGFloat> columns = caretColumns();
        ASSERT_FALSE(columns.empty());
        // The expected point is rounded to a whole point, and one device pixel of slack is
        // allowed.
        EXPECT_NEAR(columns.front(), std::round(lineStart(*editor) + edge), 1 / scale());

        tester.press(NSEventSpecialKey::deleteBackward);
        // Delete must remove exactly the bytes from `start` to `offset`.
        EXPECT_EQ(field->stringValue(), text().substr(0, start) + text().substr(offset));
        // Ending editing lets the next `edit` start afresh on the unchanged text.
        tester.window().makeFirstResponder(nullptr);
    }
}

// For each character whose neighbours both read its way, clicks a quarter in from each side. The
// insertion point must go to the nearer edge in reading order.
TEST_P(MixedDirectionEditing, aClickPlacesTheInsertionPointAtTheNearerEdgeOfTheCharacterUnderIt)
{
    const CoreGraphics::CGTextLine line = NSString(text()).line({font, nullptr});
    const auto editor = edit(text());
    const std::vector<std::string_view> characters = CoreGraphics::characters(text());
    std::size_t offset = 0;
    // Starting at 1 and stopping before the last character ensures both neighbours exist.
    for (std::size_t i = 1; i + 1 < characters.size(); ++i) {
        offset += characters[i - 1].size();
        const auto way = readsRightToLeft(characters[i]);
        if (!way || readsRightToLeft(characters[i - 1]) != way || readsRightToLeft(characters[i + 1]) != way)
            continue;
        const std::size_t end = offset + characters[i].size();
        SCOPED_TRACE("the character at " + std::to_string(offset));
        const auto [left, right] = line.extentsOfRange(offset, end).front();
        const CGFloat quarter = (right - left) / 4;
        // Clicks are in the field's space, so the line's offset from the field's left edge is
        // added to the x from the text line.
        tester.click(*field, {lineStart(*editor) - field->frame().minX() + left + quarter, 12});
        // For a right-to-left character, the left edge is where it ends in reading order.
        EXPECT_EQ(editor->selectedRange().location, *way ? end : offset) << "a quarter in from its left";
        tester.click(*field, {lineStart(*editor) - field->frame().minX() + right - quarter, 12});
        EXPECT_EQ(editor->selectedRange().location, *way ? offset : end) << "a quarter in from its right";
    }
}

// Runs each test for every text at scales 1 and 2, naming each case like "<name>At2x".
INSTANTIATE_TEST_SUITE_P(TextsAndScales, MixedDirectionEditing,
                         testing::Combine(testing::ValuesIn(CoreGraphics::testing::mixedDirectionTexts), testing::Values(CGFloat(1), CGFloat(2))), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "At" + std::to_string(int(std::get<1>(info.param))) + "x";
                         });

// The fault as a person met it: in "abc אבג def", Home and five times Right put the insertion
// point after א, which is drawn at the right end of the Hebrew word, and Delete removes it.
TEST(MixedDirectionSelection, highlightsTheStretchesWhereTheSelectedCharactersAreDrawn)
{
    for (const CGFloat scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        WindowTester tester{{300, 60}, scale};
        const auto font = NSFont::systemFont(13);
        const auto field = make<NSTextField>(CGRect{{10, 10}, {280, 24}});
        field->setFont(font);
        tester.content().addSubview(field);
        const std::string text = "abc \u05d0\u05d1\u05d2 def";
        NSPasteboard::general()->clearContents();
        NSPasteboard::general()->setString(text, NSPasteboardTypeString);
        tester.click(*field);
        // Control-V pastes the pasteboard text into the field.
        tester.press("v", NSEventModifierFlagControl);
        tester.press(NSEventSpecialKey::home);
        // From the start, five steps pass "abc " and aleph, which puts the insertion point at byte
        // 6.
        for (int i = 0; i < 5; ++i)
            tester.press(NSEventSpecialKey::rightArrow);
        const auto editor = field->currentEditor();
        const CoreGraphics::CGTextLine line = NSString(text).line({font, nullptr});
        // Aleph is bytes 4 to 6 and gimel bytes 8 to 10, each Hebrew letter taking two bytes.
        const auto aleph = line.extentsOfRange(4, 6).front();
        const auto gimel = line.extentsOfRange(8, 10).front();
        EXPECT_GT(aleph.first, gimel.first) << "the first Hebrew letter is drawn right of the last";
        EXPECT_NEAR(editor->locationOfCharacter(6), aleph.first, 0.01) << "after aleph, on its left";

        // From "c" to bet: Latin on the left, and the right two of the three Hebrew letters.
        for (int i = 0; i < 3; ++i)
            tester.press(NSEventSpecialKey::leftArrow);
        // Three left steps from byte 6 reach byte 2, before "c"; four shifted right steps then
        // select "c", the space, aleph and bet, which is bytes 2 to 8.
        for (int i = 0; i < 4; ++i)
            tester.press(NSEventSpecialKey::rightArrow, NSEventModifierFlagShift);
        ASSERT_EQ(editor->selectedRange(), (Foundation::NSRange{2, 6}));
        const CoreGraphics::CGColor highlight = static_cast<NSTextView&>(*editor).selectedTextAttributes().backgroundColor->cgColor();
        std::vector<CGRect> highlighted;
        for (const auto& call : tester.record())
            if (call.kind == CoreGraphics::CGRecordedCall::Kind::fill && call.color == highlight)
                highlighted.push_back(call.path.boundingBox().applying(call.ctm));
        const auto covered = [&](CGFloat x) {
            // Text-line x is moved into window space by the editor's origin, to match the recorded
            // boxes.
            const CGFloat inWindow = x + editor->convert(CGRect{}, nullptr).minX();
            return std::any_of(highlighted.begin(), highlighted.end(), [&](const CGRect& r) { return r.minX() < inWindow && inWindow < r.maxX(); });
        };
        EXPECT_TRUE(covered((aleph.first + aleph.second) / 2)) << "aleph is selected";
        EXPECT_FALSE(covered((gimel.first + gimel.second) / 2)) << "gimel, drawn between the selected letters, is not";
        // One point in from "c"'s left edge stays clear of its neighbour's boundary.
        EXPECT_TRUE(covered(line.extentsOfRange(2, 3).front().first + 1)) << "c is selected";

        tester.press(NSEventSpecialKey::rightArrow);
        tester.press(NSEventSpecialKey::leftArrow);
        // The expectation requires that Right then Left leaves the insertion point at byte 6,
        // after aleph.
        tester.press(NSEventSpecialKey::deleteBackward);
        EXPECT_EQ(field->stringValue(), "abc \u05d1\u05d2 def") << "Delete after aleph removes aleph";
    }
}

TEST(MissingGlyphs, theInsertionPointAtTheEndSitsAtTheEndOfWhatIsDrawn)
{
    for (const CGFloat scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        WindowTester tester{{300, 60}, scale};
        const auto field = make<NSTextField>(CGRect{{10, 10}, {280, 24}});
        field->setFont(NSFont::systemFont(13));
        // After "ab" come characters the font may not draw, so their drawn width may differ from
        // what layout would suggest.
        field->setStringValue("ab\u0378\U0010FFFD\U0001F9A9");
        tester.content().addSubview(field);
        // The click lands near the field's right end, so the insertion point goes to the end of
        // the text.
        tester.click(*field, {270, 12});
        static_cast<NSTextView&>(*field->currentEditor()).setInsertionPointColor(std::make_shared<NSColor>(1, 0, 0, 1));
        tester.settle();
        const auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(CoreGraphics::CGSize{300, 60}, scale);
        tester.window().displayContent(std::make_shared<NSGraphicsContext>(bitmap, false));
        // Within the editor's frame.
        const CGRect line = field->currentEditor()->convert(field->currentEditor()->bounds(), &tester.content());
        int inkEnd = -1;
        int caret = -1;
        // The scan covers only the editor's frame in device pixels; `caret` keeps the first red
        // column, and `inkEnd` ends up one past the last column with bright green.
        for (int x = static_cast<int>(line.minX() * scale); x < static_cast<int>(line.maxX() * scale); ++x)
            for (int y = static_cast<int>(line.minY() * scale); y < static_cast<int>(line.maxY() * scale); ++y) {
                const auto pixel = bitmap->pixel(x, y);
                // Red insertion point pixels have low green, so they never count as text ink.
                if (pixel.red > 200 && pixel.green < 80 && pixel.blue < 80 && caret < 0)
                    caret = x;
                else if (pixel.green > 128)
                    inkEnd = x + 1; // the light text on the dark field
            }
        ASSERT_GE(caret, 0);
        // The insertion point may sit up to half a point before the drawn text ends and up to 2
        // points after it.
        EXPECT_GE(caret / scale, inkEnd / scale - 0.5);
        EXPECT_LE(caret / scale, inkEnd / scale + 2) << "no gap between the drawn text and the insertion point";
    }
}

} // namespace
} // namespace AppKit
