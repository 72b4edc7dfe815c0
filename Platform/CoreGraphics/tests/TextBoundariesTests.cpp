/*
 * Tests the character and word boundaries found over the byte offsets of UTF-8 text: malformed
 * bytes, a flag made of two code points, word stepping over punctuation, and clamping at the end.
 */
#include "CoreGraphics/TextBoundaries.h"

#include <gtest/gtest.h>

#include <string>

namespace CoreGraphics {
namespace {

using Offsets = std::vector<std::size_t>;

TEST(TextBoundaries, makeEveryBrokenByteACharacterOfItsOwnAndKeepTheOffsets)
{
    // A lone continuation byte, a cut-off three-byte sequence, a NUL, then a whole "é".
    const std::string text = std::string("a\x80") + "\xE2\x82" + std::string(1, '\0') + "\xC3\xA9";
    // The bytes at 1, 2 and 3 each stand alone, so the boundaries step by one until the two-byte é
    // takes 5 to 7; empty text has the single boundary 0.
    EXPECT_EQ(TextBoundaries(text).characterBoundaries(), (Offsets{0, 1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(TextBoundaries("").characterBoundaries(), (Offsets{0}));
}

TEST(TextBoundaries, walkByCharacterAndWordAndClampPastTheEnd)
{
    // Eight bytes of ASCII, then a flag of two four-byte code points covering bytes 8 to 16.
    const TextBoundaries boundaries("one, two\U0001F1EB\U0001F1F7");
    EXPECT_EQ(boundaries.nextCharacter(8), 16u) << "a flag is one character";
    EXPECT_EQ(boundaries.previousCharacter(16), 8u);
    EXPECT_EQ(boundaries.characterAtOrBefore(10), 8u);
    EXPECT_EQ(boundaries.characterAtOrAfter(10), 16u);
    EXPECT_EQ(boundaries.characterAtOrAfter(99), 16u);
    EXPECT_EQ(boundaries.nextWordEnd(0), 3u);
    EXPECT_EQ(boundaries.nextWordEnd(3), 8u) << "over the comma and space";
    EXPECT_EQ(boundaries.previousWordStart(8), 5u);
    EXPECT_EQ(boundaries.previousWordStart(5), 0u);
    EXPECT_EQ(boundaries.wordAt(6), (std::pair<std::size_t, std::size_t>{5, 8}));
    EXPECT_EQ(boundaries.wordAt(3), (std::pair<std::size_t, std::size_t>{3, 4})) << "a stop is a range of its own";
    EXPECT_EQ(boundaries.wordAt(16), (std::pair<std::size_t, std::size_t>{16, 16}));
}

} // namespace
} // namespace CoreGraphics
