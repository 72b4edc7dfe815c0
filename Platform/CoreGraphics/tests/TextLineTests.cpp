#include "CoreGraphics/CGTextLine.h"
#include "CoreGraphics/TextBoundaries.h"
#include "CoreGraphics/detail/PangoText.h"
#include "CoreGraphics/testing/FixedTextMetrics.h"
#include "CoreGraphics/testing/MixedDirectionTexts.h"

#include <pango/pango.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace CoreGraphics {
namespace {

// Where the text library draws one character of a run: its leading edge (where reading enters
// it) and its trailing edge, in points. The trailing edge lies left of the leading one in
// right-to-left text.
struct DrawnCharacter {
    std::size_t start;
    std::size_t end;
    CGFloat leading;
    CGFloat trailing;

    bool rightToLeft() const { return trailing < leading; }
    CGFloat left() const { return std::min(leading, trailing); }
    CGFloat right() const { return std::max(leading, trailing); }
};

// Takes the box at each character boundary except the last one, which is the end of the text and
// starts no character. The trailing edge is x plus width, which for a right-to-left character lies
// left of x. Dividing by PANGO_SCALE turns Pango units into points.
std::vector<DrawnCharacter> drawnCharacters(const CGTextRun& run)
{
    PangoLayout* layout = detail::makeLayout(run);
    std::vector<DrawnCharacter> drawn;
    const std::vector<std::size_t> boundaries = TextBoundaries(run.text).characterBoundaries();
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
        PangoRectangle box;
        pango_layout_index_to_pos(layout, static_cast<int>(boundaries[i]), &box);
        drawn.push_back({boundaries[i], boundaries[i + 1], box.x / double(PANGO_SCALE), (box.x + box.width) / double(PANGO_SCALE)});
    }
    g_object_unref(layout);
    return drawn;
}

using testing::MixedText;

// Members initialise in declaration order, so run must stay above line and drawn, which both read
// it.
class MixedDirection : public ::testing::TestWithParam<MixedText> {
protected:
    const CGTextRun run{GetParam().text, "DejaVu Sans", 400, 13};
    const CGTextLine line{run};
    const std::vector<DrawnCharacter> drawn = drawnCharacters(run);
};

TEST_P(MixedDirection, theInsertionPointStandsBesideTheCharactersItLiesBetween)
{
    // Without a right-to-left character the text would not exercise direction at all, so the test
    // stops here instead of passing vacuously.
    ASSERT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const DrawnCharacter& c) { return c.rightToLeft(); }));
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i) {
        const DrawnCharacter& before = drawn[i];
        const DrawnCharacter& after = drawn[i + 1];
        // Where the direction changes the insertion point has two places; the line takes one.
        if (before.rightToLeft() != after.rightToLeft())
            continue;
        SCOPED_TRACE("offset " + std::to_string(before.end));
        // Between two characters running the same way, the caret offset is both the first one's
        // trailing edge and the second one's leading edge.
        EXPECT_NEAR(line.offsetForStringIndex(before.end), before.trailing, 0.01);
        EXPECT_NEAR(line.offsetForStringIndex(before.end), after.leading, 0.01);
    }
}

TEST_P(MixedDirection, aPositionInsideACharacterFindsItAndTheNearerOfItsEdges)
{
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const DrawnCharacter& character = drawn[i];
        if (character.right() - character.left() < 1)
            continue; // a mark drawn over its base
        SCOPED_TRACE("character at " + std::to_string(character.start));
        // The quarter is signed. A right-to-left character with leading edge 20 and trailing edge
        // 12 gives -2, so the probes at 18 and 14 both still fall inside it.
        const CGFloat quarter = (character.trailing - character.leading) / 4;
        EXPECT_EQ(line.characterAtPosition(character.leading + quarter), character.start);
        EXPECT_EQ(line.characterAtPosition(character.trailing - quarter), character.start);
        // Its edges are insertion points of their own where its neighbours run its way.
        const auto sameWay = [&](std::size_t j) { return j < drawn.size() && drawn[j].rightToLeft() == character.rightToLeft(); };
        // Near its leading edge a position gives the character's start; near its trailing edge it
        // gives the character's end.
        if (i > 0 && sameWay(i - 1)) {
            EXPECT_EQ(line.stringIndexForPosition(character.leading + quarter), character.start);
        }
        if (sameWay(i + 1)) {
            EXPECT_EQ(line.stringIndexForPosition(character.trailing - quarter), character.end);
        }
    }
}

TEST_P(MixedDirection, aPositionFindsTheInsertionPointDrawnNearestIt)
{
    const std::vector<std::size_t> boundaries = TextBoundaries(run.text).characterBoundaries();
    // Sweeps from 10 points before the line to 10 past it in half-point steps. The index found
    // must be drawn no farther from x than any boundary's offset, with 1e-9 of slack for ties.
    for (CGFloat x = -10; x < line.width() + 10; x += 0.5) {
        const CGFloat found = std::abs(line.offsetForStringIndex(line.stringIndexForPosition(x)) - x);
        for (const std::size_t boundary : boundaries)
            ASSERT_LE(found, std::abs(line.offsetForStringIndex(boundary) - x) + 1e-9) << "at " << x;
    }
}

TEST_P(MixedDirection, aRangeCoversExactlyItsCharactersWherevertheyAreDrawn)
{
    const std::size_t size = run.text.size();
    // Three ranges: the whole text, the text less two bytes at each end, and the second character
    // alone.
    for (const auto& [start, end] : {std::pair<std::size_t, std::size_t>{0, size}, {2, size - 2}, {drawn[1].start, drawn[1].end}}) {
        SCOPED_TRACE("range " + std::to_string(start) + ".." + std::to_string(end));
        const auto extents = line.extentsOfRange(start, end);
        CGFloat covered = 0;
        for (const auto& [left, right] : extents)
            covered += right - left;
        CGFloat expected = 0;
        for (const DrawnCharacter& character : drawn) {
            // A character counts as inside only if all of its bytes are. Characters narrower than
            // a point are left out of the under-a-stretch check below.
            const bool inside = character.start >= start && character.end <= end;
            const CGFloat middle = (character.left() + character.right()) / 2;
            const bool underAStretch = std::any_of(extents.begin(), extents.end(),
                                                   [&](const auto& stretch) { return stretch.first <= middle && middle <= stretch.second; });
            if (character.right() - character.left() >= 1) {
                EXPECT_EQ(underAStretch, inside) << "character at " << character.start;
            }
            if (inside)
                expected += character.right() - character.left();
        }
        // The stretches must add up to the drawn widths of the characters inside, so overlapping
        // stretches would count twice and fail.
        EXPECT_NEAR(covered, expected, 0.05);
    }
    EXPECT_TRUE(line.extentsOfRange(3, 3).empty());
}

TEST_P(MixedDirection, isAsWideAsTheRunMeasures) { EXPECT_NEAR(line.width(), measure(run).width, 1e-9); }

INSTANTIATE_TEST_SUITE_P(Texts, MixedDirection, ::testing::ValuesIn(testing::mixedDirectionTexts), [](const auto& info) { return std::string(info.param.name); });

// While fixedMetrics is in scope every character is 0.6 of the size, 6 points at size 10. So a and
// b end at 6 and 12, and the two-byte Hebrew letter (bytes 2 to 4) ends at 18. Position 8 is
// nearer 6 than 12, so it finds index 1.
TEST(CGTextLine, byAStandInRuleRunsLeftToRightAtItsWidths)
{
    const FixedTextMetrics fixedMetrics;
    const CGTextLine line({"ab\u05d0", "DejaVu Sans", 400, 10});
    EXPECT_EQ(line.width(), 18);
    EXPECT_EQ(line.offsetForStringIndex(2), 12);
    EXPECT_EQ(line.offsetForStringIndex(4), 18);
    EXPECT_EQ(line.stringIndexForPosition(8), 1);
    EXPECT_EQ(line.stringIndexForPosition(-5), 0);
    EXPECT_EQ(line.stringIndexForPosition(50), 4);
    EXPECT_EQ(line.characterAtPosition(13), 2);
    EXPECT_EQ(line.characterAtPosition(50), 2);
    EXPECT_EQ(line.extentsOfRange(1, 4), (std::vector<std::pair<CGFloat, CGFloat>>{{6, 18}}));
}

TEST(CGTextLine, pastEitherEndFindsTheOffsetDrawnThere)
{
    // Four ASCII bytes, then two two-byte Hebrew letters: eight bytes in all.
    const CGTextLine line({"abc \u05d0\u05d1", "DejaVu Sans", 400, 13});
    EXPECT_EQ(line.stringIndexForPosition(-20), 0u);
    EXPECT_EQ(line.characterAtPosition(-20), 0u);
    EXPECT_EQ(line.stringIndexForPosition(line.width() + 20), 8u) << "the right end of a left-to-right line is its text's end";
    EXPECT_NEAR(line.offsetForStringIndex(8), line.width(), 1e-9);
    const CGTextLine hebrew({"\u05d0\u05d1 abc", "DejaVu Sans", 400, 13});
    EXPECT_EQ(hebrew.stringIndexForPosition(hebrew.width() + 20), 0u) << "a right-to-left line starts at its right end";
    EXPECT_EQ(hebrew.stringIndexForPosition(-20), 8u);
    const CGTextLine empty({"", "DejaVu Sans", 400, 13});
    EXPECT_EQ(empty.stringIndexForPosition(10), 0u);
    EXPECT_EQ(empty.characterAtPosition(10), 0u);
    EXPECT_EQ(empty.offsetForStringIndex(0), 0);
}

} // namespace
} // namespace CoreGraphics
