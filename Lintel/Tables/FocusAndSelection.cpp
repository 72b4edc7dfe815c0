/*
 * Two view helpers: a focus test for controls that counts their field editor as the control, and a
 * pass that sets the selected state one or two levels down through Selectable subviews.
 */
#include "Lintel/Tables/FocusAndSelection.h"

#include "Lintel/Styles/Selectable.h"

#include "AppKit/NSText.h"
#include "AppKit/NSWindow.h"

namespace Lintel {

bool isFirstResponder(const AppKit::NSControl& control)
{
    const auto window = control.window();
    if (!window)
        return false;
    const auto responder = window->firstResponder();
    if (responder.get() == &control)
        return true;
    // The test is false when the responder is not an NSText or the control has no editor.
    const auto text = std::dynamic_pointer_cast<AppKit::NSText>(responder);
    const auto editor = control.currentEditor();
    return text && editor && text == editor;
}

void propagateSelection(AppKit::NSView& view, bool selected, bool recursive)
{
    // The loop runs over a copy of the subviews, so a setSelected that adds or removes subviews
    // leaves it intact.
    for (const auto& subview : std::vector(view.subviews())) {
        auto* selectable = dynamic_cast<Selectable*>(subview.get());
        if (selectable == nullptr)
            continue;
        selectable->setSelected(selected);
        if (recursive)
            propagateSelection(*subview, selected, false);
    }
}

} // namespace Lintel
