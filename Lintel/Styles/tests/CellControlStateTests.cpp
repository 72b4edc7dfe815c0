/*
 * Tests how cellControlState turns a cell's state, enabled, highlighted, selection and validity
 * into raw state bits, and the order in which it reads them. Recording cells log each getter call,
 * and template mix-ins add the Selectable and Validating interfaces, so one table covers cells
 * that adopt neither, either or both.
 */
#include "Lintel/Styles/CellControlState.h"

#include "Lintel/Styles/Selectable.h"
#include "Lintel/Styles/Validating.h"

#include "AppKit/NSCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Lintel {
namespace {

// A cell that notes every property the derivation reads, in order.
class RecordingCell : public AppKit::NSCell {
public:
    // Each override logs and then defers to NSCell, so the value read is whatever the setters
    // stored.
    AppKit::NSControlStateValue state() const override
    {
        reads.push_back("state");
        return NSCell::state();
    }
    bool isEnabled() const override
    {
        reads.push_back("enabled");
        return NSCell::isEnabled();
    }
    bool isHighlighted() const override
    {
        reads.push_back("highlighted");
        return NSCell::isHighlighted();
    }

    // Mutable because the logging getters are const.
    mutable std::vector<std::string> reads;
};

class SelectableCell : public RecordingCell, public Selectable {
public:
    bool isSelected() const override
    {
        reads.push_back("selected");
        return selected;
    }
    void setSelected(bool isSelected) override { selected = isSelected; }

    bool selected = false;
};

// A recording cell that also adopts Validating.
template <typename Cell>
class WithValidity : public Cell, public Validating {
public:
    // this-> is required because reads lives in a dependent base class.
    bool isValid() const override
    {
        this->reads.push_back("valid");
        return valid;
    }

    bool valid = true;
};

using ValidatingCell = WithValidity<RecordingCell>;
using SelectableValidatingCell = WithValidity<SelectableCell>;

enum class Adopts { nothing, selectable, validating, both };

struct CellCase {
    const char* name;
    AppKit::NSControlStateValue state;
    bool enabled;
    bool highlighted;
    Adopts adopts;
    bool selected;
    bool valid;
    std::int64_t expected;
};

// Builds the cell class the row's adopts field names; selected and valid are applied only to
// classes that have them, so those fields are ignored otherwise.
std::unique_ptr<RecordingCell> makeCell(const CellCase& row)
{
    std::unique_ptr<RecordingCell> cell;
    switch (row.adopts) {
    case Adopts::nothing:
        cell = std::make_unique<RecordingCell>();
        break;
    case Adopts::selectable: {
        auto selectable = std::make_unique<SelectableCell>();
        selectable->selected = row.selected;
        cell = std::move(selectable);
        break;
    }
    case Adopts::validating: {
        auto validating = std::make_unique<ValidatingCell>();
        validating->valid = row.valid;
        cell = std::move(validating);
        break;
    }
    case Adopts::both: {
        auto both = std::make_unique<SelectableValidatingCell>();
        both->selected = row.selected;
        both->valid = row.valid;
        cell = std::move(both);
        break;
    }
    }
    cell->setState(row.state);
    cell->setEnabled(row.enabled);
    cell->setHighlighted(row.highlighted);
    return cell;
}

class CellDerivation : public testing::TestWithParam<CellCase> {};

TEST_P(CellDerivation, buildsTheStateFromTheCellsProperties)
{
    const CellCase& row = GetParam();
    EXPECT_EQ(cellControlState(*makeCell(row)).rawValue, row.expected);
}

// From the rows: default 1 is always set, disabled adds 2, selected 4, highlighted 8, on 32, mixed
// 64, invalid 128. A state value other than 1 or -1 adds no bit, and a disabled cell never gets
// the highlighted bit, so on, disabled, highlighted, selected and invalid together give 167.
INSTANTIATE_TEST_SUITE_P(Table, CellDerivation,
    testing::Values(
        CellCase{"offEnabled", 0, true, false, Adopts::nothing, false, true, 1},
        CellCase{"on", 1, true, false, Adopts::nothing, false, true, 33},
        CellCase{"mixed", -1, true, false, Adopts::nothing, false, true, 65},
        CellCase{"otherStateValueCountsAsNeither", 2, true, false, Adopts::nothing, false, true, 1},
        CellCase{"pressedOn", 1, true, true, Adopts::nothing, false, true, 41},
        CellCase{"pressedButDisabledIsNotHighlighted", -1, false, true, Adopts::nothing, false, true, 67},
        CellCase{"selectedSelectable", 0, true, false, Adopts::selectable, true, true, 5},
        CellCase{"unselectedSelectable", 0, true, false, Adopts::selectable, false, true, 1},
        CellCase{"invalidValidating", 0, true, false, Adopts::validating, false, false, 129},
        CellCase{"validValidating", 0, true, false, Adopts::validating, false, true, 1},
        CellCase{"everythingButFocused", 1, false, true, Adopts::both, true, false, 1 + 2 + 4 + 32 + 128}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST(CellDerivation, readsStateEnabledHighlightedEnabledAgainThenSelectionThenValidity)
{
    SelectableValidatingCell cell;
    cell.setHighlighted(true);

    cellControlState(cell);

    // Enabled is read a second time only after highlighted reports true, and selection and then
    // validity come last.
    EXPECT_EQ(cell.reads, (std::vector<std::string>{"state", "enabled", "highlighted", "enabled", "selected", "valid"}));
}

// A plain cell adopts neither interface, so there is no selected or valid read, and enabled is
// read once because highlighted is false.
TEST(CellDerivation, readsEnabledOnceWhenNotHighlighted)
{
    RecordingCell cell;

    cellControlState(cell);

    EXPECT_EQ(cell.reads, (std::vector<std::string>{"state", "enabled", "highlighted"}));
}

} // namespace
} // namespace Lintel
