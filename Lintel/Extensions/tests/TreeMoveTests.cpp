/*
 * Checks the free functions over batches of tree moves: how sequentialized rewrites each move's
 * previous index as if the batch ran one move at a time, how inverted builds the undo batch, and
 * how the parent listings and touchesRoot read a batch. Moves are built from small named nodes,
 * and parents are matched by identifier rather than by pointer.
 */
#include "Lintel/Extensions/TreeMove.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

// A tree item whose identifier is just the optional name it was built with, so two nodes with one
// name count as the same parent.
struct Node : TreeItem {
    explicit Node(std::optional<std::string> name) : name(std::move(name)) {}
    std::optional<std::string> identifier() const override { return name; }
    std::optional<std::string> name;
};

std::shared_ptr<TreeItem> node(const char* name) { return std::make_shared<Node>(name); }

// Reduces a batch to its previous indices, the only field sequentialized is checked on here.
std::vector<long> previousIndices(const std::vector<TreeMove>& moves)
{
    std::vector<long> indices;
    for (const auto& move : moves)
        indices.push_back(move.previousIndex());
    return indices;
}

// Missing identifiers show as "?", so an unnamed item would still appear in the comparison.
std::vector<std::string> names(const std::vector<std::shared_ptr<TreeItem>>& items)
{
    std::vector<std::string> result;
    for (const auto& item : items)
        result.push_back(item->identifier().value_or("?"));
    return result;
}

// In the first case, a leaves p from index 1 before b moves, so b's index 3 drops to 2. In the
// second, a leaves p from 2 and lands in q, so b's 4 becomes 3.
TEST(TreeMove, sequentializedShiftsLaterMovesPastEarlierOnes)
{
    const auto p = node("p"), q = node("q");
    struct Case {
        const char* name;
        std::vector<TreeMove> batch;
        std::vector<long> expected;
    };
    const Case cases[] = {
        {"two siblings moved down in one parent",
         {{node("a"), p, 1, p, 5}, {node("b"), p, 3, p, 6}},
         {1, 2}},
        {"a move out of a parent after a move from above it",
         {{node("a"), p, 2, q, 0}, {node("b"), p, 4, q, 1}},
         {2, 3}},
        {"parents with equal identifiers are the same parent",
         {{node("a"), p, 1, p, 5}, {node("b"), node("p"), 3, node("p"), 6}},
         {1, 2}},
        {"a move from below is left alone",
         {{node("a"), p, 4, p, 6}, {node("b"), p, 1, p, 5}},
         {4, 1}},
        {"a move within another parent is left alone",
         {{node("a"), p, 1, p, 5}, {node("b"), q, 3, q, 6}},
         {1, 3}},
    };
    // SCOPED_TRACE names the failing row, because all cases share one EXPECT.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(previousIndices(sequentialized(row.batch)), row.expected);
    }
}

// Each undo move swaps previous and new parent and index, and the undo runs the batch backwards,
// so b's move comes first.
TEST(TreeMove, invertedUndoesTheBatchLastMoveFirst)
{
    const auto a = node("a"), b = node("b"), p = node("p");
    EXPECT_TRUE(inverted({}).empty());
    // A null parent stands for the root, and the swap carries it across unchanged.
    const auto undo = inverted({{a, p, 1, nullptr, 0}, {b, nullptr, 2, p, 3}});
    ASSERT_EQ(undo.size(), 2u);
    EXPECT_EQ(undo[0].item(), b);
    EXPECT_EQ(undo[0].previousParent(), p);
    EXPECT_EQ(undo[0].previousIndex(), 3);
    EXPECT_EQ(undo[0].newParent(), nullptr);
    EXPECT_EQ(undo[0].newIndex(), 2);
    EXPECT_EQ(undo[1].item(), a);
    EXPECT_EQ(undo[1].newParent(), p);
}

// Both listings drop duplicates by identifier and skip the null root. affectedParents keeps
// first-seen order, taking each move's previous parent before its new one: q, p, then r.
TEST(TreeMove, parentsAreListedOnceWithoutTheRoot)
{
    const auto p = node("p"), q = node("q"), r = node("r");
    const std::vector<TreeMove> batch = {{node("a"), q, 0, p, 0}, {node("b"), node("q"), 1, nullptr, 0}, {node("c"), r, 0, p, 1}};
    EXPECT_EQ(names(newParents(batch)), (std::vector<std::string>{"p"}));
    EXPECT_EQ(names(previousParents(batch)), (std::vector<std::string>{"q", "r"}));
    EXPECT_EQ(names(affectedParents(batch)), (std::vector<std::string>{"q", "p", "r"}));
    // Only the second move has a null parent, and that alone makes touchesRoot true.
    EXPECT_TRUE(touchesRoot(batch));
    EXPECT_FALSE(touchesRoot({{node("a"), q, 0, p, 0}}));
    EXPECT_FALSE(touchesRoot({}));
}

} // namespace
} // namespace Lintel
