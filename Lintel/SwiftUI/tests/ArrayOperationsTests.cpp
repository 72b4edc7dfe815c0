/*
 * Tests elementsAt, moving, removing and removingContentsOf on short vectors of strings. They
 * cover the order of picked elements, moving a set of offsets as one run, the out_of_range throws
 * for moves, and removal of only the first equal element.
 */
#include "Lintel/SwiftUI/ArrayOperations.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Lintel {
namespace {

using Letters = std::vector<std::string>;
const Letters abcd = {"a", "b", "c", "d"};

TEST(ArrayOperations, picksElementsInTheGivenOrderSkippingIndexesOutside)
{
    // The result follows the order of the index list, and 7 and −1 are dropped rather than
    // throwing.
    EXPECT_EQ(elementsAt(Letters{"a", "b", "c"}, {2, 0, 7, -1}), (Letters{"c", "a"}));
}

TEST(ArrayOperations, movesTheOffsetsAsOneRunBeforeTheDestinationElement)
{
    // Destinations count positions in the original array. For {3, 0, 3} to 2, the duplicate counts
    // once, so "a" and "d" are lifted out and placed before "c", giving b, a, d, c.
    const struct {
        std::vector<std::size_t> offsets;
        std::size_t destination;
        Letters expected;
    } cases[] = {
        {{0}, 3, {"b", "c", "a", "d"}},
        {{3}, 0, {"d", "a", "b", "c"}},
        {{0}, 1, abcd},
        {{0}, 4, {"b", "c", "d", "a"}},
        {{3, 0, 3}, 2, {"b", "a", "d", "c"}},
        {{1, 2}, 0, {"b", "c", "a", "d"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moving(abcd, c.offsets, c.destination), c.expected) << "to " << c.destination;
}

TEST(ArrayOperations, movesOneElementLikeASetOfOneAndEqualOffsetsChangeNothing)
{
    // The single-offset form moves "a" before "c", giving b, a, c, d.
    EXPECT_EQ(moving(abcd, 0, 2), (Letters{"b", "a", "c", "d"}));
    EXPECT_EQ(moving(abcd, 2, 2), abcd);
}

TEST(ArrayOperations, aMoveFromOrToOutsideTheArrayThrows)
{
    const Letters abc = {"a", "b", "c"};
    // Cases: a destination past the end, an offset past the end, and a list with one offset
    // outside.
    const struct {
        std::vector<std::size_t> offsets;
        std::size_t destination;
    } cases[] = {{{0}, 5001}, {{0}, 4}, {{3}, 0}, {{1, 7}, 2}};
    for (const auto& c : cases)
        EXPECT_THROW(moving(abc, c.offsets, c.destination), std::out_of_range) << "to " << c.destination;
    EXPECT_THROW(moving(abc, 0, 5001), std::out_of_range);
    EXPECT_THROW(moving(abc, 3, 3), std::out_of_range) << "equal offsets, both outside";
    // A destination equal to the size is the end, not outside.
    EXPECT_EQ(moving(abc, {0}, 3), (Letters{"b", "c", "a"})) << "the end is a destination";
}

TEST(ArrayOperations, removesOnlyTheFirstEqualElementForEachGiven)
{
    const Letters letters = {"a", "b", "a", "c"};
    EXPECT_EQ(removing(letters, std::string("a")), (Letters{"b", "a", "c"}));
    EXPECT_EQ(removing(letters, std::string("z")), letters);
    // Each given element removes one copy, so the third "a" finds none left and is ignored.
    EXPECT_EQ(removingContentsOf(letters, {"a", "c", "a", "a"}), (Letters{"b"}));
}

} // namespace
} // namespace Lintel
