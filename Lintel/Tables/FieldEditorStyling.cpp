/*
 * Helpers a text field cell uses around its field editor: a drawing rectangle inset by padding,
 * colours applied to the editor, and attributed text that follows the cell's alignment and line
 * break mode.
 */
#include "Lintel/Tables/FieldEditorStyling.h"

#include "Lintel/Extensions/EdgeInsetsArithmetic.h"

namespace Lintel {

CoreGraphics::CGRect paddedDrawingRect(const AppKit::NSCell& cell, bool placingFieldEditor, CoreGraphics::CGRect bounds,
                                       const AppKit::NSEdgeInsets& padding)
{
    // Cells with neither bezel nor border, and any cell while its editor is being placed, keep
    // their bounds unchanged.
    if (placingFieldEditor || !(cell.isBezeled() || cell.isBordered()))
        return bounds;
    return insetIntegral(bounds, padding);
}

void applyFieldEditorStyle(AppKit::NSText& editor, const TextFieldCellStyle& style, std::shared_ptr<AppKit::NSColor> background)
{
    // Only an NSTextView offers these colour settings, so any other NSText returns untouched.
    auto* textView = dynamic_cast<AppKit::NSTextView*>(&editor);
    if (!textView)
        return;
    // Background drawing is off, so the stored colour is never painted and the cell's own fill
    // shows through.
    textView->setDrawsBackground(false);
    textView->setBackgroundColor(std::move(background));
    textView->setTextColor(style.textColor());
    textView->setInsertionPointColor(style.textColor());
    // Starting from the editor's current selected-text attributes keeps their other keys; only the
    // two colours are replaced.
    auto selectedAttributes = textView->selectedTextAttributes();
    selectedAttributes.foregroundColor = style.selectedTextColor();
    selectedAttributes.backgroundColor = style.selectedBackgroundColor();
    textView->setSelectedTextAttributes(selectedAttributes);
}

AppKit::NSAttributedString cellText(const AppKit::NSCell& cell, const std::string& text, std::shared_ptr<AppKit::NSFont> font,
                                    std::shared_ptr<AppKit::NSColor> color)
{
    // One paragraph style built from the cell's alignment and line break mode, with tightening
    // off.
    auto paragraph = std::make_shared<AppKit::NSParagraphStyle>(AppKit::NSParagraphStyle{cell.alignment(), cell.lineBreakMode(), false});
    return {text, {std::move(font), std::move(color), paragraph}};
}

} // namespace Lintel
