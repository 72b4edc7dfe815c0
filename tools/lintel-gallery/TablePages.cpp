/*
 * Builds Lintel's styled table and outline over fixed sample data and writes each in a window as a
 * PNG. PresetRows and PresetFolders each serve as both data source and delegate, making row views
 * and label cell views through the table's reuse pool. presetTable and presetOutline wire them to
 * the table and also attach them under feederKey with a retaining association, so the feeder lives
 * as long as the table. The write functions put a scroll view on a Ground content view, select
 * rows, settle the window, then write it.
 */
#include "TablePages.h"

#include "ContactSheet.h"

#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Tables/StyledOutlineView.h"
#include "Lintel/Tables/StyledTableCellView.h"
#include "Lintel/Tables/StyledTableColumn.h"
#include "Lintel/Tables/StyledTableRowLabel.h"
#include "Lintel/Tables/StyledTableRowView.h"
#include "Lintel/Tables/ActionableTableHeaderView.h"
#include "Lintel/Tables/StyledTableView.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/testing/WindowTester.h"

#include <array>
#include <string>

namespace LintelGallery {

using CoreGraphics::CGRect;

namespace {

// The library's row view, made through the table's pool.
std::shared_ptr<AppKit::NSTableRowView> rowView(AppKit::NSTableView& tableView)
{
    // The pool is asked first. Its view is used only if it is the library's row view; otherwise a
    // new one is made and tagged with the reuse identifier, so later calls get it back from the
    // pool.
    auto view = tableView.makeViewWithIdentifier(Lintel::StyledTableRowView::reuseIdentifier());
    if (auto rowView = std::dynamic_pointer_cast<Lintel::StyledTableRowView>(view))
        return rowView;
    auto made = std::make_shared<Lintel::StyledTableRowView>();
    made->setIdentifier(Lintel::StyledTableRowView::reuseIdentifier());
    return made;
}

// The library's cell view showing a row label `inset` points in, made through the table's pool.
std::shared_ptr<Lintel::StyledTableCellView> labelView(AppKit::NSTableView& tableView, const AppKit::NSTableColumn& column, CoreGraphics::CGFloat inset)
{
    // Cell views are pooled by column identifier. A reused view keeps the label it was made with,
    // inset included.
    auto view = std::dynamic_pointer_cast<Lintel::StyledTableCellView>(tableView.makeViewWithIdentifier(column.identifier()));
    if (view)
        return view;
    view = std::make_shared<Lintel::StyledTableCellView>();
    view->setIdentifier(column.identifier());
    // The label spans the column less the inset at each side: a 240-point column with inset 6
    // gives a label 228 wide at x 6.
    auto label = AppKit::make<Lintel::StyledTableRowLabel>(CGRect{{inset, 3}, {column.width() - 2 * inset, 16}});
    // Read-only, with no bezel or background, so only its text draws on the row.
    label->setEditable(false);
    label->setSelectable(false);
    label->setBezeled(false);
    label->setDrawsBackground(false);
    view->addSubview(label);
    view->setTextField(label);
    return view;
}

// Presets by name, kind and gain: the library's row views, and cell views that show a row label.
class PresetRows : public AppKit::NSObject, public AppKit::NSTableViewDataSource, public AppKit::NSTableViewDelegate {
public:
    // A fixed count; text() makes every row's content from its index.
    int numberOfRowsInTableView(AppKit::NSTableView&) override { return 300; }

    std::shared_ptr<AppKit::NSTableRowView> rowViewForRow(AppKit::NSTableView& tableView, int) override { return rowView(tableView); }

    std::shared_ptr<AppKit::NSView> viewForTableColumn(AppKit::NSTableView& tableView, AppKit::NSTableColumn& column, int row) override
    {
        auto view = labelView(tableView, column, 14);
        view->textField()->setStringValue(text(column.identifier(), row));
        return view;
    }

private:
    // Row 0 reads "Preset 1". The kinds cycle every five rows. The gain comes from row * 7 % 240:
    // for row 3 that is 21, giving "-2.1 dB".
    static std::string text(const std::string& column, int row)
    {
        static constexpr std::array<const char*, 5> kinds{"Lead", "Pad", "Bass", "Drone", "Pluck"};
        if (column == "name")
            return "Preset " + std::to_string(row + 1);
        if (column == "kind")
            return kinds[static_cast<std::size_t>(row) % kinds.size()];
        return std::to_string(-(row * 7 % 240) / 10) + "." + std::to_string(row * 7 % 10) + " dB";
    }
};

// Folders of presets, each folder a node with children.
class PresetFolders : public AppKit::NSObject, public AppKit::NSOutlineViewDataSource, public AppKit::NSTableViewDelegate {
public:
    // A node with no children is a leaf; a node with children is a folder.
    struct Node {
        std::string name;
        std::vector<std::shared_ptr<Node>> children;
    };

    // of() maps the null item to the roots, so this also counts the top level.
    int numberOfChildrenOfItem(const AppKit::NSOutlineViewItem& item) override { return static_cast<int>(of(item).size()); }
    AppKit::NSOutlineViewItem child(int index, const AppKit::NSOutlineViewItem& item) override
    {
        // at() throws on an index past the node's children.
        return of(item).at(static_cast<std::size_t>(index));
    }
    // A folder is expandable only while it has children, so "Init" shows as a leaf.
    bool isItemExpandable(const AppKit::NSOutlineViewItem& item) override { return !of(item).empty(); }

    std::shared_ptr<AppKit::NSTableRowView> rowViewForRow(AppKit::NSTableView& tableView, int) override { return rowView(tableView); }
    std::shared_ptr<AppKit::NSView> viewForTableColumn(AppKit::NSTableView& tableView, AppKit::NSTableColumn& column, int row) override
    {
        auto view = labelView(tableView, column, 6);
        // Every outline item is a Node, so the row's item is cast back to read its name.
        const auto item = static_cast<AppKit::NSOutlineView&>(tableView).item(row);
        view->textField()->setStringValue(static_cast<const Node*>(item.get())->name);
        return view;
    }

    static std::shared_ptr<Node> node(std::string name, std::vector<std::shared_ptr<Node>> children = {})
    {
        return std::make_shared<Node>(Node{std::move(name), std::move(children)});
    }

    const std::vector<std::shared_ptr<Node>>& of(const AppKit::NSOutlineViewItem& item) const
    {
        // The outline asks with a null item for its top level.
        return item ? static_cast<const Node*>(item.get())->children : roots;
    }

    // Three levels deep at most: Factory, then Leads, then Glass Lead.
    std::vector<std::shared_ptr<Node>> roots{
        node("Factory", {node("Leads", {node("Glass Lead"), node("Reed Lead")}), node("Pads", {node("Slow Choir")}), node("Init")}),
        node("User", {node("Sketches", {node("Sketch 1"), node("Sketch 2")}), node("Live Set")}),
        node("Shared", {node("From Mara")}),
    };
};

// Where a table keeps the object that feeds it: a table holds its data source weakly.
const void* feederKey()
{
    // Only the key's address matters: it is unique to this function, and its value is never read.
    static const char key = 0;
    return &key;
}

} // namespace

std::shared_ptr<AppKit::NSScrollView> presetOutline(CGRect frame)
{
    // No one else holds the folders after this returns except the retaining association below.
    const auto folders = std::make_shared<PresetFolders>();
    const auto outline = AppKit::make<Lintel::StyledOutlineView>(CGRect{});
    auto column = std::make_shared<AppKit::NSTableColumn>("name");
    // The single column is exactly as wide as the frame.
    column->setWidth(frame.width());
    outline->addTableColumn(column);
    // No header view, so the rows start at the top of the scroll view.
    outline->setHeaderView(nullptr);
    outline->setDataSource(folders);
    outline->setDelegate(folders);
    outline->setAssociatedObject(feederKey(), folders, AppKit::AssociationPolicy::retain);
    const auto scrollView = std::make_shared<AppKit::NSScrollView>(frame);
    scrollView->setDocumentView(outline);
    // Expands Factory, then its Leads, then User, so Reed Lead has a row for writeOutlinePage to
    // select. Shared stays closed.
    const auto factory = folders->roots[0];
    outline->expandItemWithoutAnimation(factory);
    outline->expandItemWithoutAnimation(factory->children[0]);
    outline->expandItemWithoutAnimation(folders->roots[1]);
    return scrollView;
}

std::shared_ptr<AppKit::NSScrollView> presetTable(CGRect frame)
{
    const auto rows = std::make_shared<PresetRows>();
    const auto table = AppKit::make<Lintel::StyledTableView>(CGRect{});
    // Its add-item and options buttons at the header's right end.
    table->setHeaderView(AppKit::make<Lintel::ActionableTableHeaderView>(CGRect{{}, {0, 28}}));
    // The name column gets what the two 100-point columns leave: a 340-point frame gives it 140.
    const CoreGraphics::CGFloat nameWidth = frame.width() - 200;
    for (const auto& [identifier, title, width] :
         std::array<std::tuple<const char*, const char*, double>, 3>{{{"name", "Name", nameWidth}, {"kind", "Kind", 100}, {"gain", "Gain", 100}}}) {
        auto column = std::make_shared<Lintel::StyledTableColumn>(identifier);
        column->setTitle(title);
        column->setWidth(width);
        table->addTableColumn(column);
    }
    // Header text colour, header background and header font, in that order.
    table->styleHeaders(AppKit::NSColor::named(Lintel::ColorResources::grey70()),
                        AppKit::NSColor::named(Lintel::ColorResources::backgroundDarkest()), AppKit::NSFont::systemFont(11));
    // Needed for the page's several separate runs of selected rows.
    table->setAllowsMultipleSelection(true);
    table->setDataSource(rows);
    table->setDelegate(rows);
    table->setAssociatedObject(feederKey(), rows, AppKit::AssociationPolicy::retain);
    const auto scrollView = std::make_shared<AppKit::NSScrollView>(frame);
    scrollView->setDocumentView(table);
    return scrollView;
}

bool writeOutlinePage(const std::string& path, CoreGraphics::CGFloat scale)
{
    // The window is 260 by 300 and the scroll view sits 10 points in on each side.
    AppKit::WindowTester tester({260, 300}, scale);
    tester.window().setContentView(std::make_shared<Ground>(AppKit::NSColor::named(Lintel::ColorResources::backgroundNormal())));
    const auto scrollView = presetOutline(CGRect{{10, 10}, {240, 280}});
    tester.content().addSubview(scrollView);
    auto& outline = static_cast<AppKit::NSOutlineView&>(*scrollView->documentView());
    // Rows are searched by name because a row's index depends on which folders are expanded.
    for (int row = 0; row < outline.numberOfRows(); ++row)
        if (static_cast<const PresetFolders::Node*>(outline.item(row).get())->name == "Reed Lead")
            outline.selectRowIndexes({row}, false);
    // Settled so layout and drawing are done before the image is taken.
    tester.settle();
    return tester.writePNG(path);
}

bool writeTablePage(const std::string& path, CoreGraphics::CGFloat scale)
{
    AppKit::WindowTester tester({360, 300}, scale);
    tester.window().setContentView(std::make_shared<Ground>(AppKit::NSColor::named(Lintel::ColorResources::backgroundNormal())));
    const auto scrollView = presetTable(CGRect{{10, 10}, {340, 280}});
    tester.content().addSubview(scrollView);
    // Two runs that join into blocks, and rows that stand alone.
    static_cast<AppKit::NSTableView&>(*scrollView->documentView()).selectRowIndexes({1, 2, 3, 6, 9, 10}, false);
    // Settled so the joined selection blocks are drawn before the image is taken.
    tester.settle();
    return tester.writePNG(path);
}

} // namespace LintelGallery
