#include "Lintel/Tables/StyledTableGroupRowLabel.h"
#include "Lintel/Tables/StyledTableRowLabel.h"
#include "Lintel/Tables/StyledTextLabel.h"

#include "Lintel/Styles/Styles.h"

namespace Lintel {

namespace {

// A label style: no bezel image in any state, and no space around the text.
template <class Style>
std::shared_ptr<Style> withoutBezel(std::shared_ptr<Style> style)
{
    style->setBezelImageCapInsets({});
    style->setPadding({});
    style->setBezelImages({});
    return style;
}

// A table's text cut at its column's edge would end mid-glyph.
void truncateAtTheTail(StyledTextFieldCell& cell) { cell.setLineBreakMode(AppKit::NSLineBreakMode::byTruncatingTail); }

} // namespace

std::shared_ptr<TextFieldCellStyle> StyledTextLabelCell::style()
{
    Foundation::MainActor::assertIsolated("Lintel/StyledTextLabelCell");
    // Its own initialiser sets the label's fields, in order, and drops the bezel.
    static const auto shared = std::make_shared<TextLabelCellStyle>();
    return shared;
}

std::shared_ptr<TextFieldCellStyle> StyledTableRowLabelCell::style()
{
    Foundation::MainActor::assertIsolated("Lintel/StyledTableRowLabelCell");
    static const auto shared = [] {
        auto style = std::make_shared<TableRowLabelCellStyle>();
        style->setFont(Styles::TableRow::font());
        style->setSelectedFont(Styles::TableRow::mediumFont());
        style->setTextColor(Styles::TableRow::textColor());
        return withoutBezel(style);
    }();
    return shared;
}

void StyledTableRowLabelCell::initTextCell(const std::string& string)
{
    StyledTextFieldCell::initTextCell(string);
    truncateAtTheTail(*this);
}

std::shared_ptr<TextFieldCellStyle> StyledTableGroupRowLabelCell::style()
{
    Foundation::MainActor::assertIsolated("Lintel/StyledTableGroupRowLabel");
    static const auto shared = [] {
        auto style = std::make_shared<TableGroupLabelCellStyle>();
        style->setFont(Styles::TableGroupRow::font());
        style->setSelectedFont(Styles::TableGroupRow::mediumFont());
        style->setTextColor(Styles::TableGroupRow::textColor());
        return withoutBezel(style);
    }();
    return shared;
}

void StyledTableGroupRowLabelCell::initTextCell(const std::string& string)
{
    StyledTextFieldCell::initTextCell(string);
    truncateAtTheTail(*this);
}

} // namespace Lintel
