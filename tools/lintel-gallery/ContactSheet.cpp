/*
 * Renders a ContactSheet into one bitmap. The bitmap has a darker ground, column titles along the
 * top, row names down the left, and each filled cell drawn from a window of its own. The layout is
 * worked out first from the rows' heights. The titles and names are drawn while the sheet's
 * graphics context is current. Each cell's window is then built with a Ground as its content, put
 * in its state, settled, and drawn into the sheet through a translate and a clip.
 */
#include "ContactSheet.h"

#include "Lintel/Styles/LintelResources.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSString.h"
#include "CoreGraphics/CGBitmapContext.h"

namespace LintelGallery {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

namespace {

// The band of column titles at the sheet's top, and the width of the strip of row names at its
// left.
constexpr CGFloat titleHeight = 28;
constexpr CGFloat nameWidth = 190;

// Draws the text centred across the box, in an 11-point system font, in the given colour.
void label(const std::string& text, CGRect box, const std::shared_ptr<AppKit::NSColor>& color)
{
    auto style = std::make_shared<AppKit::NSParagraphStyle>();
    style->alignment = AppKit::NSTextAlignment::center;
    AppKit::NSString(text).drawInRect(box, {AppKit::NSFont::systemFont(11), color, style});
}

} // namespace

void Ground::drawRect(CGRect)
{
    // With no colour nothing is drawn, and whatever lies under the view shows.
    if (!color)
        return;
    color->setFill();
    AppKit::NSGraphicsContext::current()->cgContext().fill(bounds());
}

bool ContactSheet::write(const std::string& path, CGFloat scale) const
{
    // Each row's top, from the sheet's top, and the sheet's height.
    std::vector<CGFloat> tops;
    // Rows stack below the title band: two rows of 96 give tops 28 and 124, and a sheet height of
    // 220.
    CGFloat height = titleHeight;
    for (const SheetRow& row : rows) {
        tops.push_back(height);
        height += row.height;
    }
    // The name strip plus one cell width per column: with three columns, 190 + 210 * 3 = 820.
    const CoreGraphics::CGSize size{nameWidth + cellSize.width * columns.size(), height};
    auto sheet = std::make_shared<CoreGraphics::CGBitmapContext>(size, scale);
    const auto context = std::make_shared<AppKit::NSGraphicsContext>(sheet, false);
    const auto ground = AppKit::NSColor::named(Lintel::ColorResources::backgroundNormal());
    const auto darker = AppKit::NSColor::named(Lintel::ColorResources::backgroundDarker());
    const auto titles = AppKit::NSColor::named(Lintel::ColorResources::grey60());

    // The labels draw into the current context, so the sheet's context is made current between a
    // save and a restore that put back the one before.
    AppKit::NSGraphicsContext::saveGraphicsState();
    AppKit::NSGraphicsContext::setCurrent(context);
    darker->setFill();
    sheet->fill({{0, 0}, size});
    // The bitmap's origin is at the bottom left, so a title's y counts up from the foot: 6 points
    // above the foot of the title band.
    for (std::size_t column = 0; column < columns.size(); ++column)
        label(columns[column], {{nameWidth + column * cellSize.width, size.height - titleHeight + 6}, {cellSize.width, 16}}, titles);
    // A name's 16-point box is centred on its row's middle. For a row at top 28, 96 high, on a
    // 220-high sheet: y = 220 - 28 - 48 - 8 = 136.
    for (std::size_t row = 0; row < rows.size(); ++row)
        label(rows[row].name, {{0, size.height - tops[row] - rows[row].height / 2 - 8}, {nameWidth, 16}}, titles);
    AppKit::NSGraphicsContext::restoreGraphicsState();

    for (std::size_t row = 0; row < rows.size(); ++row) {
        // A row with fewer states than there are columns leaves the remaining cells blank, and so
        // does an empty state function.
        for (std::size_t column = 0; column < columns.size() && column < rows[row].states.size(); ++column) {
            const auto& state = rows[row].states[column];
            if (!state)
                continue;
            // Each cell gets a fresh window the cell's width by the row's height, so a taller row
            // has room for what opens under its control.
            AppKit::WindowTester tester({cellSize.width, rows[row].height}, scale);
            auto cellGround = std::make_shared<Ground>(ground);
            tester.window().setContentView(cellGround);
            // The control is made and placed before its state runs, since the state acts on it in
            // its window.
            const Placed control = rows[row].make(tester.content(), controlFrame);
            state(tester, control);
            tester.settle();
            // The save and restore keep each cell's translate and clip from reaching the next
            // cell.
            sheet->saveGState();
            // A cell, inset by a point, with its window's content and popovers.
            sheet->translateBy(nameWidth + column * cellSize.width, size.height - tops[row] - rows[row].height);
            sheet->clip(CGRect{{1, 1}, {cellSize.width - 2, rows[row].height - 2}});
            tester.window().displayContentAndChildWindows(context);
            sheet->restoreGState();
        }
    }
    // Only the PNG write decides the result; empty cells do not count as failures.
    return sheet->writePNG(path);
}

} // namespace LintelGallery
