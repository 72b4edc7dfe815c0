#pragma once

#include "Lintel/Extensions/TreeItem.h"

#include <vector>

namespace Lintel {

// One item moved inside a tree: from a position under one parent to a position under another
// (null parents are the root). Not changed once made.
class TreeMove {
public:
    TreeMove(std::shared_ptr<TreeItem> item, std::shared_ptr<TreeItem> previousParent, long previousIndex,
             std::shared_ptr<TreeItem> newParent, long newIndex);

    const std::shared_ptr<TreeItem>& item() const { return movedItem; }
    const std::shared_ptr<TreeItem>& previousParent() const { return fromParent; }
    long previousIndex() const { return fromIndex; }
    const std::shared_ptr<TreeItem>& newParent() const { return toParent; }
    long newIndex() const { return toIndex; }

private:
    std::shared_ptr<TreeItem> movedItem;
    std::shared_ptr<TreeItem> fromParent;
    long fromIndex;
    std::shared_ptr<TreeItem> toParent;
    long toIndex;
};

// A batch whose positions all refer to the tree before any move, turned into moves that apply one
// after another: a later move's previous position drops by one where an earlier move took an item
// from before it under the same parent. Only two patterns are adjusted: a move down within one
// parent followed by another such move below it, and a move out of a parent after any move from
// before it in that parent. Other batches (a move into a parent above a later move's item, say)
// come back unchanged, so their later moves may name the wrong position.
std::vector<TreeMove> sequentialized(const std::vector<TreeMove>& moves);

// The moves that undo the batch, applied in order: each move reversed, last move first.
std::vector<TreeMove> inverted(const std::vector<TreeMove>& moves);

// The parents the moves go to, come from, or both, in order of first appearance, each once
// (by identifier) and without the root. Both lists each move's previous parent before its new one.
std::vector<std::shared_ptr<TreeItem>> newParents(const std::vector<TreeMove>& moves);
std::vector<std::shared_ptr<TreeItem>> previousParents(const std::vector<TreeMove>& moves);
std::vector<std::shared_ptr<TreeItem>> affectedParents(const std::vector<TreeMove>& moves);

// True when a move starts or ends at the root.
bool touchesRoot(const std::vector<TreeMove>& moves);

} // namespace Lintel
