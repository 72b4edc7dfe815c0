/*
 * Implements tree-move batches: single moves as values, a rewrite that makes a batch's positions
 * apply in sequence, the batch's inverse, and lists of the parents the moves touch without
 * duplicates. Sameness goes by identifier throughout via isSameItem. Two objects with one
 * identifier count as one parent, and a null parent (the root) matches any item whose identifier
 * is absent.
 */
#include "Lintel/Extensions/TreeMove.h"

#include <algorithm>

namespace Lintel {

bool isSameItem(const std::shared_ptr<TreeItem>& a, const std::shared_ptr<TreeItem>& b)
{
    const auto identifierOf = [](const std::shared_ptr<TreeItem>& item) {
        // A null item gives the same nullopt as an item with no identifier, so the two compare
        // equal.
        return item ? item->identifier() : std::nullopt;
    };
    return identifierOf(a) == identifierOf(b);
}

TreeMove::TreeMove(std::shared_ptr<TreeItem> item, std::shared_ptr<TreeItem> previousParent, long previousIndex,
                   std::shared_ptr<TreeItem> newParent, long newIndex)
    : movedItem(std::move(item))
    , fromParent(std::move(previousParent))
    , fromIndex(previousIndex)
    , toParent(std::move(newParent))
    , toIndex(newIndex)
{}

namespace {

// Whether the earlier move `a` took an item from before the later move `b`'s item, under the
// parent `b` starts from, in one of the two patterns that shift it.
bool shiftsPreviousIndex(const TreeMove& a, const TreeMove& b)
{
    // Pattern one: under parent P, a moves 1→4 and b moves 3→5; taking item 1 out first leaves b's
    // item at 2. b's previous parent is not checked here, only its new one.
    const bool aStaysUnderItsParent = isSameItem(a.previousParent(), a.newParent());
    if (aStaysUnderItsParent && isSameItem(b.newParent(), a.previousParent()) && a.previousIndex() < b.previousIndex()
        && a.previousIndex() < a.newIndex() && b.previousIndex() < b.newIndex())
        return true;
    // Pattern two: a takes item 0 of P elsewhere, then b moves item 2 of P to another parent;
    // after a, b's item sits at 1.
    return !isSameItem(b.previousParent(), b.newParent()) && isSameItem(b.previousParent(), a.previousParent())
        && a.previousIndex() < b.previousIndex();
}

using Parents = std::vector<std::shared_ptr<TreeItem>>;

void addParent(Parents& parents, const std::shared_ptr<TreeItem>& parent)
{
    // Null parents are skipped; each new parent is checked against all kept ones, a linear scan
    // per move.
    if (parent && std::none_of(parents.begin(), parents.end(),
                               [&](const std::shared_ptr<TreeItem>& known) { return isSameItem(known, parent); }))
        parents.push_back(parent);
}

} // namespace

std::vector<TreeMove> sequentialized(const std::vector<TreeMove>& moves)
{
    std::vector<TreeMove> result = moves;
    // Each pair is tested with both moves as earlier pairs already rewrote them, so a later move
    // drops by one for every earlier move that shifts it.
    for (std::size_t i = 0; i < result.size(); ++i)
        for (std::size_t j = i + 1; j < result.size(); ++j)
            if (const TreeMove& b = result[j]; shiftsPreviousIndex(result[i], b))
                result[j] = TreeMove(b.item(), b.previousParent(), b.previousIndex() - 1, b.newParent(), b.newIndex());
    return result;
}

std::vector<TreeMove> inverted(const std::vector<TreeMove>& moves)
{
    std::vector<TreeMove> result;
    result.reserve(moves.size());
    // For [a: P0→Q2, b: Q5→P1] the result is [P1→Q5 for b, then Q2→P0 for a].
    for (auto move = moves.rbegin(); move != moves.rend(); ++move)
        result.emplace_back(move->item(), move->newParent(), move->newIndex(), move->previousParent(), move->previousIndex());
    return result;
}

std::vector<std::shared_ptr<TreeItem>> newParents(const std::vector<TreeMove>& moves)
{
    Parents parents;
    for (const TreeMove& move : moves)
        addParent(parents, move.newParent());
    return parents;
}

std::vector<std::shared_ptr<TreeItem>> previousParents(const std::vector<TreeMove>& moves)
{
    Parents parents;
    for (const TreeMove& move : moves)
        addParent(parents, move.previousParent());
    return parents;
}

std::vector<std::shared_ptr<TreeItem>> affectedParents(const std::vector<TreeMove>& moves)
{
    Parents parents;
    for (const TreeMove& move : moves) {
        addParent(parents, move.previousParent());
        addParent(parents, move.newParent());
    }
    return parents;
}

bool touchesRoot(const std::vector<TreeMove>& moves)
{
    // An empty batch gives false.
    return std::any_of(moves.begin(), moves.end(),
                       [](const TreeMove& move) { return !move.previousParent() || !move.newParent(); });
}

} // namespace Lintel
