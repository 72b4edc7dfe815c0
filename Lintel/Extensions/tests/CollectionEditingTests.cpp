/*
 * Tests for editing string vectors in place: removing, moving, prepending, appending, removing
 * first matches, and applying a difference. Out-of-range positions must throw before anything
 * changes.
 */
#include "Lintel/Extensions/CollectionEditing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Lintel {
namespace {

using Letters = std::vector<std::string>;

TEST(CollectionEditing, removingPositionsReturnsTheirElementsInOrderOnceEach)
{
    const struct {
        const char* name;
        Letters letters;
        std::vector<int> positions;
        Letters removed;
        Letters left;
    } rows[] = {
        {"several, in any order", {"a", "b", "c", "d"}, {3, 1}, {"b", "d"}, {"a", "c"}},
        {"a repeated position", {"a", "b", "c"}, {1, 1}, {"b"}, {"a", "c"}},
    };
    // Each row is copied because rows is const and removeElements edits the letters.
    for (auto row : rows) {
        SCOPED_TRACE(row.name);
        // Positions {3, 1} yield b then d: removed elements come back in collection order, not in
        // the order given.
        EXPECT_EQ(removeElements(row.letters, row.positions), row.removed);
        EXPECT_EQ(row.letters, row.left);
    }
}

TEST(CollectionEditing, positionsOutsideTheCollectionThrowAndChangeNothing)
{
    Letters letters = {"a", "b", "c"};
    // Offset 0 is valid but 3 is not; the final check shows that a was not removed before the
    // throw.
    EXPECT_THROW(removeElements(letters, std::vector<int>{0, 3}), std::out_of_range);
    EXPECT_THROW(moveElement(letters, 3, 0), std::out_of_range);
    EXPECT_THROW(moveElements(letters, std::vector<int>{0}, 3), std::out_of_range);
    using Change = CollectionDifference<std::string>::Change;
    EXPECT_THROW(Lintel::apply(letters, CollectionDifference<std::string>(std::vector<Change>{{Change::Kind::remove, 5, "x"}})), std::out_of_range);
    EXPECT_EQ(letters, (Letters{"a", "b", "c"}));
}

TEST(CollectionEditing, movesPutElementsAtPositionsOfTheShortenedCollection)
{
    Letters letters = {"a", "b", "c", "d", "e"};
    moveElement(letters, 0, 4);
    // Removing a leaves four elements, and offset 4 of that shortened list is its end.
    EXPECT_EQ(letters, (Letters{"b", "c", "d", "e", "a"}));
    moveElements(letters, std::vector<int>{4, 1}, 0);
    // From b c d e a, offsets 1 and 4 hold c and a; they go to the front in collection order.
    EXPECT_EQ(letters, (Letters{"c", "a", "b", "d", "e"}));
    prepend(letters, "z");
    appendIfPresent(letters, std::optional<std::string>());
    appendIfPresent(letters, std::optional<std::string>("y"));
    removeFirst(letters, std::string("d"));
    removeFirst(letters, std::optional<std::string>());
    // The empty optionals add and remove nothing; z went first, y last, and d was removed.
    EXPECT_EQ(letters, (Letters{"z", "c", "a", "b", "e", "y"}));
}

TEST(CollectionEditing, differencesApplyRemovalsThenInsertions)
{
    using Change = CollectionDifference<std::string>::Change;
    // From a b c d to a x c d y: b goes from offset 1, x comes in at 1 and y at 4.
    const CollectionDifference<std::string> difference(std::vector<Change>{{Change::Kind::insert, 4, "y"},
                                                        {Change::Kind::insert, 1, "x"},
                                                        {Change::Kind::remove, 1, "b"}});
    Letters letters = {"a", "b", "c", "d"};
    // The removal uses the original offsets; the insertions then go in ascending offset order,
    // although they are listed out of order.
    Lintel::apply(letters, difference);
    EXPECT_EQ(letters, (Letters{"a", "x", "c", "d", "y"}));
}

} // namespace
} // namespace Lintel
