#pragma once

#include "Lintel/Styles/TextFieldCellStyle.h"

#include "AppKit/NSCell.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSEdgeInsets.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSString.h"
#include "AppKit/NSText.h"
#include "CoreGraphics/CGRect.h"

#include <memory>
#include <string>
#include <utility>

namespace Lintel {

// Runs a cell's inherited edit or select call with the cell's flag set meanwhile, so that its own
// rectangles and drawing know the field editor is being placed; the caller works out the
// rectangle the editor goes in before. Main thread.
template <class InheritedCall>
void whilePlacingFieldEditor(bool& flag, InheritedCall&& inherited)
{
    flag = true;
    std::forward<InheritedCall>(inherited)();
    flag = false;
}

// A field cell's drawing rectangle: inside its style's padding, made integral, when the cell is
// bezeled or bordered and no field editor is being placed in it; else the bounds.
CoreGraphics::CGRect paddedDrawingRect(const AppKit::NSCell& cell, bool placingFieldEditor, CoreGraphics::CGRect bounds,
                                       const AppKit::NSEdgeInsets& padding);

// Gives a field editor that is a text view the style's look: no background of its own (the colour
// given stays behind it), the style's text and insertion point colour, and the style's colours for
// selected text (a colour the style lacks is removed). Any other editor is left alone. Main thread.
void applyFieldEditorStyle(AppKit::NSText& editor, const TextFieldCellStyle& style, std::shared_ptr<AppKit::NSColor> background);

// A cell's text as its cell draws it: in the cell's alignment, cut by its line break mode without
// tightening, in the font and colour.
AppKit::NSAttributedString cellText(const AppKit::NSCell& cell, const std::string& text, std::shared_ptr<AppKit::NSFont> font,
                                    std::shared_ptr<AppKit::NSColor> color);

} // namespace Lintel
