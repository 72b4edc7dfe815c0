/*
 * Holds the segmented control's state (segments, selection, hide flag and callback) on an
 * observation registrar. Each getter records an access, and each setter goes through withMutation
 * only when the value differs. itemTapped turns a tap into changes of the hide flag and the
 * selection, then calls the callback with the result.
 */
#include "Lintel/SwiftUI/LintelSegmentedControlModel.h"

#include <algorithm>

namespace Lintel {

namespace {

using Item = LintelSegmentedControlModel::Item;

// Same pointer, including two nulls, or two non-null items whose pointees compare equal with their
// own ==.
bool sameItem(const Item& a, const Item& b) { return a == b || (a && b && *a == *b); }

bool sameItems(const std::vector<Item>& a, const std::vector<Item>& b)
{
    // The four-iterator form returns false when the lengths differ, so a changed count always
    // notifies.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameItem);
}

} // namespace

LintelSegmentedControlModel::LintelSegmentedControlModel(std::vector<Item> items)
    : modelItems(std::move(items))
{}

const std::vector<Item>& LintelSegmentedControlModel::items() const
{
    registrar.access("items");
    return modelItems;
}

void LintelSegmentedControlModel::setItems(std::vector<Item> items)
{
    // Equal lists are still stored, so the new pointers replace the old ones, but observers are
    // not told.
    if (sameItems(modelItems, items))
        modelItems = std::move(items);
    else
        registrar.withMutation("items", [&] { modelItems = std::move(items); });
}

bool LintelSegmentedControlModel::hideSelection() const
{
    registrar.access("hideSelection");
    return selectionHidden;
}

void LintelSegmentedControlModel::setHideSelection(bool hideSelection)
{
    if (hideSelection != selectionHidden)
        registrar.withMutation("hideSelection", [&] { selectionHidden = hideSelection; });
}

const Item& LintelSegmentedControlModel::selectedItem() const
{
    registrar.access("selectedItem");
    return currentSelection;
}

void LintelSegmentedControlModel::setSelectedItem(Item item)
{
    // An equal selection swaps the pointer in silently.
    if (sameItem(currentSelection, item))
        currentSelection = std::move(item);
    else
        registrar.withMutation("selectedItem", [&] { currentSelection = std::move(item); });
}

const LintelSegmentedControlModel::SelectionChanged& LintelSegmentedControlModel::onSelectionChanged() const
{
    registrar.access("onSelectionChanged");
    return selectionChanged;
}

void LintelSegmentedControlModel::setOnSelectionChanged(SelectionChanged onSelectionChanged)
{
    // Always notifies, since a std::function cannot be compared with the one it replaces.
    registrar.withMutation("onSelectionChanged", [&] { selectionChanged = std::move(onSelectionChanged); });
}

void LintelSegmentedControlModel::selectItem(std::int64_t id)
{
    // Takes the first item with a matching id in list order.
    const auto found = std::ranges::find_if(modelItems, [id](const Item& item) { return item->id == id; });
    if (found != modelItems.end())
        setSelectedItem(*found);
}

void LintelSegmentedControlModel::itemTapped(const Item& item)
{
    // Given selection B: tapping A selects A and unhides. Tapping B while hidden only unhides it.
    // Tapping B while shown clears the selection to null.
    if (!sameItem(currentSelection, item)) {
        setHideSelection(false);
        setSelectedItem(item);
    } else if (selectionHidden) {
        setHideSelection(false);
    } else {
        setSelectedItem(nullptr);
    }
    // Receives the selection after the changes above, which is null when the tap cleared it.
    if (selectionChanged)
        selectionChanged(currentSelection);
}

} // namespace Lintel
