#include "PageScroll.h"

#include "Lintel/Tables/StyledTableCellView.h"
#include "Lintel/Tables/StyledTableColumn.h"
#include "Lintel/Tables/StyledTableRowLabel.h"
#include "Lintel/Tables/StyledTableRowView.h"
#include "Lintel/Tables/StyledTableView.h"

#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/testing/WindowTester.h"
#include "CoreGraphics/CGBitmapContext.h"
#include "Foundation/Bundle.h"
#include "Lintel/Styles/LintelResources.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using CoreGraphics::CGRect;

// 100,000 presets in three columns. Every view comes from the table's pool when it has one: the
// counters say how many were ever made.
class Presets final : public AppKit::NSObject, public AppKit::NSTableViewDataSource, public AppKit::NSTableViewDelegate {
public:
    int numberOfRowsInTableView(AppKit::NSTableView&) override { return 100'000; }

    std::shared_ptr<AppKit::NSTableRowView> rowViewForRow(AppKit::NSTableView& tableView, int) override
    {
        const std::string& identifier = Lintel::StyledTableRowView::reuseIdentifier();
        auto rowView = std::dynamic_pointer_cast<AppKit::NSTableRowView>(tableView.makeViewWithIdentifier(identifier));
        if (!rowView) {
            ++rowViewsMade;
            rowView = std::make_shared<Lintel::StyledTableRowView>();
            rowView->setIdentifier(identifier);
        }
        return rowView;
    }

    std::shared_ptr<AppKit::NSView> viewForTableColumn(AppKit::NSTableView& tableView, AppKit::NSTableColumn& column, int row) override
    {
        auto cell = std::dynamic_pointer_cast<Lintel::StyledTableCellView>(tableView.makeViewWithIdentifier(column.identifier()));
        if (!cell) {
            ++cellViewsMade;
            cell = std::make_shared<Lintel::StyledTableCellView>();
            cell->setIdentifier(column.identifier());
            auto label = AppKit::make<Lintel::StyledTableRowLabel>(CGRect{{4, 3}, {column.width() - 8, 16}});
            cell->addSubview(label);
            cell->setTextField(label);
        }
        cell->textField()->setStringValue(column.identifier() == "name" ? "Preset " + std::to_string(row + 1)
                                                                         : std::to_string(row % 97) + " dB");
        return cell;
    }

    int rowViewsMade = 0;
    int cellViewsMade = 0;
};

// One page of a 100,000-row table at 2x: Page Down through the scroll view (back to the top at the
// end), then the window drawn again, with a run of rows selected on every page. Only the rows in
// sight have views, reused from page to page: "rowViews" counts those in the table after the last
// page, "rowViewsMade" and "cellViewsMade" every view the delegate ever had to make.
void tableViewPageScrollAt2x(benchmark::State& state)
{
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(ZENTROPE_APP_BUNDLE_DIR));
    constexpr CoreGraphics::CGSize size{360, 480};
    AppKit::WindowTester tester(size, 2);
    const auto presets = std::make_shared<Presets>();
    const auto table = AppKit::make<Lintel::StyledTableView>(CGRect{});
    const auto addColumn = [&table](const char* identifier, CoreGraphics::CGFloat width) {
        auto column = std::make_shared<Lintel::StyledTableColumn>(identifier);
        column->setTitle(identifier);
        column->setWidth(width);
        table->addTableColumn(column);
    };
    addColumn("name", 220);
    addColumn("gain", 120);
    table->styleHeaders(AppKit::NSColor::named(Lintel::ColorResources::grey70()),
                        AppKit::NSColor::named(Lintel::ColorResources::backgroundDarkest()), AppKit::NSFont::systemFont(11));
    table->setAllowsMultipleSelection(true);
    table->setDataSource(presets);
    table->setDelegate(presets);
    const auto scrollView = std::make_shared<AppKit::NSScrollView>(CGRect{{}, size});
    scrollView->setDocumentView(table);
    tester.content().addSubview(scrollView);
    tester.window().makeFirstResponder(scrollView);
    Foundation::IndexSet selected;
    for (int row = 0; row < 100'000; row += 10)
        for (int run = 0; run < 3; ++run)
            selected.insert(row + run);
    table->selectRowIndexes(selected, false);
    ZentropeBench::pageThrough(state, tester, *scrollView, 2, "table");
    state.counters["rows"] = table->numberOfRows();
    state.counters["rowViews"] = static_cast<double>(table->subviews().size());
    state.counters["rowViewsMade"] = presets->rowViewsMade;
    state.counters["cellViewsMade"] = presets->cellViewsMade;
}
BENCHMARK(tableViewPageScrollAt2x)->Unit(benchmark::kMillisecond);

} // namespace
