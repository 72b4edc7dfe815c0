#include "Lintel/SwiftUI/LintelSegmentedControlModel.h"

#include <algorithm>

namespace Lintel {

namespace {

using Item = LintelSegmentedControlModel::Item;

bool sameItem(const Item& a, const Item& b) { return a == b || (a && b && *a == *b); }

bool sameItems(const std::vector<Item>& a, const std::vector<Item>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameItem);
}

} // namespace

LintelSegmentedControlModel::LintelSegmentedControlModel(std::vector<Item> items)
    : items_(std::move(items))
{}

const std::vector<Item>& LintelSegmentedControlModel::items() const
{
    registrar.access("items");
    return items_;
}

void LintelSegmentedControlModel::setItems(std::vector<Item> items)
{
    if (sameItems(items_, items))
        items_ = std::move(items);
    else
        registrar.withMutation("items", [&] { items_ = std::move(items); });
}

bool LintelSegmentedControlModel::hideSelection() const
{
    registrar.access("hideSelection");
    return hideSelection_;
}

void LintelSegmentedControlModel::setHideSelection(bool hideSelection)
{
    if (hideSelection != hideSelection_)
        registrar.withMutation("hideSelection", [&] { hideSelection_ = hideSelection; });
}

const Item& LintelSegmentedControlModel::selectedItem() const
{
    registrar.access("selectedItem");
    return selectedItem_;
}

void LintelSegmentedControlModel::setSelectedItem(Item item)
{
    if (sameItem(selectedItem_, item))
        selectedItem_ = std::move(item);
    else
        registrar.withMutation("selectedItem", [&] { selectedItem_ = std::move(item); });
}

const LintelSegmentedControlModel::SelectionChanged& LintelSegmentedControlModel::onSelectionChanged() const
{
    registrar.access("onSelectionChanged");
    return onSelectionChanged_;
}

void LintelSegmentedControlModel::setOnSelectionChanged(SelectionChanged onSelectionChanged)
{
    registrar.withMutation("onSelectionChanged", [&] { onSelectionChanged_ = std::move(onSelectionChanged); });
}

void LintelSegmentedControlModel::selectItem(std::int64_t id)
{
    const auto found = std::ranges::find_if(items_, [id](const Item& item) { return item->id == id; });
    if (found != items_.end())
        setSelectedItem(*found);
}

void LintelSegmentedControlModel::itemTapped(const Item& item)
{
    if (!sameItem(selectedItem_, item)) {
        setHideSelection(false);
        setSelectedItem(item);
    } else if (hideSelection_) {
        setHideSelection(false);
    } else {
        setSelectedItem(nullptr);
    }
    if (onSelectionChanged_)
        onSelectionChanged_(selectedItem_);
}

} // namespace Lintel
