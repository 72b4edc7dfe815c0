#pragma once

#include "Lintel/SwiftUI/LintelSegmentItem.h"

#include "Observation/ObservationRegistrar.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Lintel {

// What a LintelSegmentedControl shows: its segments, which one is selected and whether that shows.
// Views that read a property are redrawn when it changes; writing a value equal to the current one
// (segments compared by id) stores it without redrawing. Main thread.
class LintelSegmentedControlModel {
public:
    using Item = std::shared_ptr<LintelSegmentItem>;
    using SelectionChanged = std::function<void(const Item&)>;

    explicit LintelSegmentedControlModel(std::vector<Item> items);

    const std::vector<Item>& items() const;
    void setItems(std::vector<Item> items);
    // While true no segment shows as selected, yet the selection is kept.
    bool hideSelection() const;
    void setHideSelection(bool hideSelection);
    const Item& selectedItem() const;
    void setSelectedItem(Item item);
    // Hears the selection after every tap on a segment.
    const SelectionChanged& onSelectionChanged() const;
    void setOnSelectionChanged(SelectionChanged onSelectionChanged);

    // Selects the first segment with the id; without one, nothing changes. Calls no callback.
    void selectItem(std::int64_t id);
    // A tap on a segment: selects and shows another segment; on the selected one, shows a hidden
    // selection or else clears it. Then tells onSelectionChanged.
    void itemTapped(const Item& item);

private:
    std::vector<Item> modelItems;
    bool selectionHidden = false;
    Item currentSelection;
    SelectionChanged selectionChanged;
    Observation::ObservationRegistrar registrar;
};

} // namespace Lintel
