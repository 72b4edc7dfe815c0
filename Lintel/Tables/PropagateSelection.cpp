/*
 * Sets the selected state on a view's Selectable subviews, going one level further when asked.
 */
#include "Lintel/Tables/PropagateSelection.h"

#include "Lintel/Styles/Selectable.h"

#include <vector>

namespace Lintel {

void propagateSelection(AppKit::NSView& view, bool selected, bool recursive)
{
    // The copy keeps the loop intact when setSelected adds or removes subviews.
    for (const auto& subview : std::vector(view.subviews())) {
        auto* selectable = dynamic_cast<Selectable*>(subview.get());
        if (selectable == nullptr)
            continue;
        selectable->setSelected(selected);
        // Passing false stops the descent after the second level.
        if (recursive)
            propagateSelection(*subview, selected, false);
    }
}

} // namespace Lintel
