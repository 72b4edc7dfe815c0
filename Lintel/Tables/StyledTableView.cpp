/*
 * Makes a table whose background comes from its class style and whose clicks and keys are routed
 * by two flags. keyOnClick drives acceptsFirstMouse and mouseDown. keyboardNavigation decides
 * whether keyDown goes to the table or to its superview. applyBackground runs on both sides of a
 * move into a superview. styleHeaders swaps each shown column's header cell for a
 * StyledTableHeaderCell.
 */
#include "Lintel/Tables/StyledTableView.h"

#include "Lintel/Tables/StyledTableHeaderCell.h"

#include "AppKit/NSScrollView.h"
#include "AppKit/NSWindow.h"
#include "Foundation/MainActor.h"

namespace Lintel {

namespace {

constexpr std::string_view sourceFile = "Lintel/StyledTableView";

} // namespace

void StyledTableView::initWithFrame(CoreGraphics::CGRect frame)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // The flags are set before the base initialiser runs, so they hold their defaults during it.
    keyOnClick = true;
    keyboardNavigation = false;
    NSTableView::initWithFrame(frame);
}

StyledControlState StyledTableView::controlState() const
{
    return viewControlState(isEnabled(), isHighlighted());
}

void StyledTableView::applyBackground()
{
    // style() builds a new style on every call, so this reads the default background colour each
    // time.
    setBackgroundColor(classStyle()->backgroundColor());
    if (AppKit::NSScrollView* scrollView = enclosingScrollView()) {
        // The scroll view takes the table's own colour, so the area outside the rows matches the
        // table.
        scrollView->setDrawsBackground(true);
        scrollView->setBackgroundColor(backgroundColor());
    }
}

void StyledTableView::viewWillMoveToSuperview(AppKit::NSView* newSuperview)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSTableView::viewWillMoveToSuperview(newSuperview);
    applyBackground();
}

void StyledTableView::viewDidMoveToSuperview()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSTableView::viewDidMoveToSuperview();
    // Before the move the enclosing scroll view is the old one: the first move into a scroll view
    // would leave it unstyled.
    applyBackground();
}

bool StyledTableView::acceptsFirstMouse(const AppKit::NSEvent*) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return keyOnClick;
}

void StyledTableView::mouseDown(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // The window is made key only when the flag is set and it is not already key. The base then
    // handles the same click, so the click also selects.
    if (const auto window = this->window(); window && keyOnClick && !window->isKeyWindow())
        window->makeKey();
    NSTableView::mouseDown(event);
}

void StyledTableView::keyDown(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // With navigation off, the key goes to the superview. With no superview, the key is dropped.
    if (keyboardNavigation)
        NSTableView::keyDown(event);
    else if (AppKit::NSView* parent = superview())
        parent->keyDown(event);
}

void StyledTableView::styleHeaders(std::shared_ptr<AppKit::NSColor> textColor, std::shared_ptr<AppKit::NSColor> tintColor,
                                   std::shared_ptr<AppKit::NSFont> font)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    for (const auto& column : tableColumns()) {
        // Hidden columns keep their old header cells.
        if (column->isHidden())
            continue;
        // The title and image are read from the old cell before it is replaced.
        const auto old = column->headerCell();
        const std::string title = old->stringValue();
        auto cell = StyledTableHeaderCell::make(title, old->image());
        cell->setDrawsBackground(true);
        // The cell's background is clear, so only the tint fill from drawHeader shows behind the
        // title.
        cell->setBackgroundColor(AppKit::NSColor::clear());
        cell->setBackgroundStyle(AppKit::NSBackgroundStyle::raised);
        cell->setTintColor(tintColor);
        cell->setTextColor(textColor);
        // The title's font and colour come from this attributed string, which drawHeader draws.
        cell->setAttributedStringValue({title, {font, textColor}});
        // When the column is a StyledTableColumn, its setter then overwrites the new cell's image
        // with the column's image.
        column->setHeaderCell(std::move(cell));
    }
}

Foundation::IndexSet StyledTableView::allColumnIndexes() const
{
    // Every column's index and no further one: the count itself names no column.
    return Foundation::IndexSet::range(0, numberOfColumns());
}

} // namespace Lintel
