/*
 * Holds one table view style for every StyledTableHeaderView. style() reads it and setStyle
 * replaces it, so a replacement is seen by all later reads. Nothing in this class draws with it.
 */
#include "Lintel/Tables/StyledTableHeaderView.h"

#include "Foundation/MainActor.h"

namespace Lintel {

namespace {

constexpr std::string_view sourceFile = "Lintel/StyledTableHeaderView";

std::shared_ptr<TableViewStyle>& sharedStyle()
{
    // This is a function-local static, so it is created on the first call from either style() or
    // setStyle. It is returned by reference, which lets setStyle overwrite it in place. A null
    // style is stored as given.
    static std::shared_ptr<TableViewStyle> style = std::make_shared<TableViewStyle>();
    return style;
}

} // namespace

StyledTableHeaderView::StyledTableHeaderView() { Foundation::MainActor::assertIsolated(sourceFile); }

StyledTableHeaderView::StyledTableHeaderView(CoreGraphics::CGRect frame)
    : NSTableHeaderView(frame)
{
    Foundation::MainActor::assertIsolated(sourceFile);
}

std::shared_ptr<TableViewStyle> StyledTableHeaderView::style()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return sharedStyle();
}

void StyledTableHeaderView::setStyle(std::shared_ptr<TableViewStyle> style)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    sharedStyle() = std::move(style);
}

} // namespace Lintel
