#include "PageScroll.h"

#include "Lintel/Tables/StyledOutlineView.h"
#include "Lintel/Tables/StyledTableCellView.h"
#include "Lintel/Tables/StyledTableRowLabel.h"
#include "Lintel/Tables/StyledTableRowView.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSTableColumn.h"
#include "AppKit/testing/WindowTester.h"
#include "CoreGraphics/CGBitmapContext.h"
#include "Foundation/Bundle.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using CoreGraphics::CGRect;

// 100 folders of 99 presets each, every folder expanded: 10,000 rows. Rows are the library's row
// views, cells the library's cell views with a row label, each made through the outline's pool.
class Library final : public AppKit::NSObject, public AppKit::NSOutlineViewDataSource, public AppKit::NSTableViewDelegate {
public:
    struct Item {
        std::string name;
        std::vector<std::shared_ptr<Item>> children;
    };

    Library()
    {
        for (int folder = 0; folder < 100; ++folder) {
            auto node = std::make_shared<Item>(Item{"Folder " + std::to_string(folder + 1), {}});
            for (int preset = 0; preset < 99; ++preset)
                node->children.push_back(std::make_shared<Item>(Item{"Preset " + std::to_string(preset + 1), {}}));
            folders.push_back(std::move(node));
        }
    }

    int numberOfChildrenOfItem(const AppKit::NSOutlineViewItem& item) override { return static_cast<int>(of(item).size()); }
    AppKit::NSOutlineViewItem child(int index, const AppKit::NSOutlineViewItem& item) override
    {
        return of(item)[static_cast<std::size_t>(index)];
    }
    bool isItemExpandable(const AppKit::NSOutlineViewItem& item) override { return !of(item).empty(); }

    std::shared_ptr<AppKit::NSTableRowView> rowViewForRow(AppKit::NSTableView& tableView, int) override
    {
        if (auto reused = std::dynamic_pointer_cast<AppKit::NSTableRowView>(
                tableView.makeViewWithIdentifier(Lintel::StyledTableRowView::reuseIdentifier())))
            return reused;
        auto made = std::make_shared<Lintel::StyledTableRowView>();
        made->setIdentifier(Lintel::StyledTableRowView::reuseIdentifier());
        return made;
    }
    std::shared_ptr<AppKit::NSView> viewForTableColumn(AppKit::NSTableView& tableView, AppKit::NSTableColumn& column, int row) override
    {
        auto view = std::dynamic_pointer_cast<Lintel::StyledTableCellView>(tableView.makeViewWithIdentifier(column.identifier()));
        if (!view) {
            view = std::make_shared<Lintel::StyledTableCellView>();
            view->setIdentifier(column.identifier());
            auto label = AppKit::make<Lintel::StyledTableRowLabel>(CGRect{{4, 3}, {180, 16}});
            view->addSubview(label);
            view->setTextField(label);
        }
        const auto item = static_cast<AppKit::NSOutlineView&>(tableView).item(row);
        view->textField()->setStringValue(static_cast<const Item*>(item.get())->name);
        return view;
    }

    const std::vector<std::shared_ptr<Item>>& of(const AppKit::NSOutlineViewItem& item) const
    {
        return item ? static_cast<const Item*>(item.get())->children : folders;
    }

    std::vector<std::shared_ptr<Item>> folders;
};

// One page of a 10,000-row outline at 2x: Page Down in the outline, which its scroll view answers
// (back to the top at the end), then the window drawn again. Only the rows in sight have views, so the cost does not
// grow with the rows; "rowViews" counts the row views in the outline after the last page.
void outlineViewPageScrollAt2x(benchmark::State& state)
{
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(ZENTROPE_APP_BUNDLE_DIR));
    constexpr CoreGraphics::CGSize size{280, 480};
    AppKit::WindowTester tester(size, 2);
    const auto library = std::make_shared<Library>();
    const auto outline = AppKit::make<Lintel::StyledOutlineView>(CGRect{});
    auto column = std::make_shared<AppKit::NSTableColumn>("name");
    column->setWidth(260);
    outline->addTableColumn(column);
    outline->setHeaderView(nullptr);
    outline->setDataSource(library);
    outline->setDelegate(library);
    for (const auto& folder : library->folders)
        outline->expandItemWithoutAnimation(folder);
    const auto scrollView = std::make_shared<AppKit::NSScrollView>(CGRect{{}, size});
    scrollView->setDocumentView(outline);
    tester.content().addSubview(scrollView);
    tester.window().makeFirstResponder(outline);
    ZentropeBench::pageThrough(state, tester, *scrollView, 2, "outline");
    state.counters["rows"] = outline->numberOfRows();
    state.counters["rowViews"] = static_cast<double>(outline->subviews().size());
}
BENCHMARK(outlineViewPageScrollAt2x)->Unit(benchmark::kMillisecond);

} // namespace
