/*
 * Tests LintelSegmentedControlModel: how a tap moves the selection between none, a shown selection
 * and a hidden one; how selecting by id picks an item; and which setters notify observation
 * readers. Items are shared pointers with an id and a title, and these tests show the model
 * matching items by id, not by pointer. The redraws helper reads one property under observation
 * tracking, then performs a write and reports whether the tracking fired.
 */
#include "Lintel/SwiftUI/LintelSegmentedControlModel.h"

#include "Observation/ObservationTracking.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using Lintel::LintelSegmentedControlModel;
using Lintel::LintelSegmentItem;
using Item = LintelSegmentedControlModel::Item;

// Each call makes a new item, so two calls with the same id give two different objects.
Item item(std::int64_t id, const char* title = "") { return std::make_shared<LintelSegmentItem>(id, title); }

// A null item reads as nullopt, so "no selection" can be compared with an id.
std::optional<std::int64_t> idOf(const Item& item) { return item ? std::optional(item->id) : std::nullopt; }

// Whether writing after a read of the property redraws the reader.
template <class Read, class Write>
bool redraws(Read read, Write write)
{
    // Shared, as a tracking that no write ended outlives this call.
    const auto changed = std::make_shared<bool>(false);
    // The tracking fires at most once, on the first change to what was read.
    Observation::withObservationTracking(read, [changed] { *changed = true; });
    write();
    return *changed;
}

struct TapCase {
    const char* name;
    std::optional<std::int64_t> selectedBefore;
    bool hiddenBefore;
    std::size_t tapped; // index into items {1, 2, 2}
    std::optional<std::int64_t> selectedAfter;
    bool hiddenAfter;
};

TEST(SegmentedControlModel, tapsMoveTheSelectionBetweenNoneShownAndHiddenAndAlwaysReport)
{
    // Items are {1, 2, 2}: a tap on the selected item clears it unless it was hidden, when it
    // shows it; a tap on another item selects and shows it; the second 2 counts as the selected
    // one because ids match.
    const TapCase cases[] = {
        {"a tap with nothing selected selects", std::nullopt, false, 0, 1, false},
        {"a tap on another segment selects it", 1, false, 1, 2, false},
        {"a tap on another segment shows it", 1, true, 1, 2, false},
        {"a second tap clears the selection", 1, false, 0, std::nullopt, false},
        {"a tap on a hidden selection shows it", 1, true, 0, 1, false},
        {"a twin of the selected id counts as the selected one", 2, false, 2, std::nullopt, false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        LintelSegmentedControlModel model({item(1), item(2), item(2)});
        if (c.selectedBefore)
            model.selectItem(*c.selectedBefore);
        model.setHideSelection(c.hiddenBefore);
        std::vector<std::optional<std::int64_t>> reported;
        model.setOnSelectionChanged([&](const Item& selected) { reported.push_back(idOf(selected)); });

        model.itemTapped(model.items()[c.tapped]);

        EXPECT_EQ(idOf(model.selectedItem()), c.selectedAfter);
        EXPECT_EQ(model.hideSelection(), c.hiddenAfter);
        // Every tap reports exactly once, with the new selection or nullopt.
        EXPECT_EQ(reported, std::vector{c.selectedAfter});
    }
}

TEST(SegmentedControlModel, selectingByIdTakesTheFirstMatchLeavesTheFlagAndReportsNothing)
{
    LintelSegmentedControlModel model({item(1), item(7, "first"), item(7, "second")});
    model.setHideSelection(true);
    int reports = 0;
    model.setOnSelectionChanged([&](const Item&) { ++reports; });

    // Two items have id 7, and the first one in the list is chosen.
    model.selectItem(7);
    EXPECT_EQ(model.selectedItem()->title, "first");
    // An id with no match leaves the selection as it was.
    model.selectItem(99);
    EXPECT_EQ(model.selectedItem()->title, "first");
    EXPECT_TRUE(model.hideSelection());
    // Selecting by id neither clears the hidden flag nor calls the callback.
    EXPECT_EQ(reports, 0);

    LintelSegmentedControlModel empty({});
    // In an empty model nothing matches, so the selection stays null.
    empty.selectItem(0);
    EXPECT_EQ(empty.selectedItem(), nullptr);
}

TEST(SegmentedControlModel, equalWritesAreStoredWithoutRedrawing)
{
    LintelSegmentedControlModel model({item(1), item(2)});
    model.selectItem(1);
    const auto readItems = [&] { model.items(); };
    const auto readSelection = [&] { model.selectedItem(); };
    const auto readHidden = [&] { model.hideSelection(); };

    const Item twin = item(1, "renamed");
    // An item with the same id but a new title is stored without notifying readers.
    EXPECT_FALSE(redraws(readSelection, [&] { model.setSelectedItem(twin); }));
    EXPECT_EQ(model.selectedItem(), twin);
    // Going from an item to null notifies; null to null does not.
    EXPECT_TRUE(redraws(readSelection, [&] { model.setSelectedItem(nullptr); }));
    EXPECT_FALSE(redraws(readSelection, [&] { model.setSelectedItem(nullptr); }));

    const std::vector sameIds{item(1, "one"), item(2, "two")};
    // The same ids in the same order are stored, new titles and all, without notifying; a new
    // order or a removed item notifies.
    EXPECT_FALSE(redraws(readItems, [&] { model.setItems(sameIds); }));
    EXPECT_EQ(model.items()[0]->title, "one");
    EXPECT_TRUE(redraws(readItems, [&] { model.setItems({sameIds[1], sameIds[0]}); }));
    EXPECT_TRUE(redraws(readItems, [&] { model.setItems({sameIds[1]}); }));

    EXPECT_FALSE(redraws(readHidden, [&] { model.setHideSelection(false); }));
    EXPECT_TRUE(redraws(readHidden, [&] { model.setHideSelection(true); }));

    const auto readCallback = [&] { model.onSelectionChanged(); };
    // Replacing the selection callback notifies readers of it.
    EXPECT_TRUE(redraws(readCallback, [&] { model.setOnSelectionChanged(nullptr); }));
}

} // namespace
