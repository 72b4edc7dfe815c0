#include "TablePages.h"

#include "ContactSheet.h"

#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Tables/StyledTableCellView.h"
#include "Lintel/Tables/StyledTableColumn.h"
#include "Lintel/Tables/StyledTableRowLabel.h"
#include "Lintel/Tables/StyledTableRowView.h"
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

// Presets by name, kind and gain: the library's row views, and cell views that show a row label.
class PresetRows : public AppKit::NSObject, public AppKit::NSTableViewDataSource, public AppKit::NSTableViewDelegate {
public:
    int numberOfRowsInTableView(AppKit::NSTableView&) override { return 300; }

    std::shared_ptr<AppKit::NSTableRowView> rowViewForRow(AppKit::NSTableView& tableView, int) override
    {
        auto rowView = std::dynamic_pointer_cast<Lintel::StyledTableRowView>(
            tableView.makeViewWithIdentifier(Lintel::StyledTableRowView::reuseIdentifier()));
        if (!rowView) {
            rowView = std::make_shared<Lintel::StyledTableRowView>();
            rowView->setIdentifier(Lintel::StyledTableRowView::reuseIdentifier());
        }
        return rowView;
    }

    std::shared_ptr<AppKit::NSView> viewForTableColumn(AppKit::NSTableView& tableView, AppKit::NSTableColumn& column, int row) override
    {
        auto view = std::dynamic_pointer_cast<Lintel::StyledTableCellView>(tableView.makeViewWithIdentifier(column.identifier()));
        if (!view) {
            view = std::make_shared<Lintel::StyledTableCellView>();
            view->setIdentifier(column.identifier());
            auto label = AppKit::make<Lintel::StyledTableRowLabel>(CGRect{{14, 3}, {column.width() - 20, 16}});
            label->setEditable(false);
            label->setSelectable(false);
            label->setBezeled(false);
            label->setDrawsBackground(false);
            view->addSubview(label);
            view->setTextField(label);
        }
        view->textField()->setStringValue(text(column.identifier(), row));
        return view;
    }

private:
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

} // namespace

bool writeTablePage(const std::string& path, CoreGraphics::CGFloat scale)
{
    AppKit::WindowTester tester({360, 300}, scale);
    tester.window().setContentView(std::make_shared<Ground>(AppKit::NSColor::named(Lintel::ColorResources::backgroundNormal())));
    const auto rows = std::make_shared<PresetRows>();
    const auto table = AppKit::make<Lintel::StyledTableView>(CGRect{});
    for (const auto& [identifier, title, width] :
         std::array<std::tuple<const char*, const char*, double>, 3>{{{"name", "Name", 140}, {"kind", "Kind", 100}, {"gain", "Gain", 100}}}) {
        auto column = std::make_shared<Lintel::StyledTableColumn>(identifier);
        column->setTitle(title);
        column->setWidth(width);
        table->addTableColumn(column);
    }
    table->styleHeaders(AppKit::NSColor::named(Lintel::ColorResources::grey70()),
                        AppKit::NSColor::named(Lintel::ColorResources::backgroundDarkest()), AppKit::NSFont::systemFont(11));
    table->setAllowsMultipleSelection(true);
    table->setDataSource(rows);
    table->setDelegate(rows);
    const auto scrollView = std::make_shared<AppKit::NSScrollView>(CGRect{{10, 10}, {340, 280}});
    scrollView->setDocumentView(table);
    tester.content().addSubview(scrollView);
    // Two runs that join into blocks, and rows that stand alone.
    table->selectRowIndexes({1, 2, 3, 6, 9, 10}, false);
    tester.settle();
    return tester.writePNG(path);
}

} // namespace LintelGallery
