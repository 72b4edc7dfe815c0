/*
 * Collects, into a vector, the dragging items that the drag info enumerates for the given classes,
 * so callers can turn them into typed objects.
 */
#include "Lintel/Extensions/DraggedObjects.h"

#include "Foundation/MainActor.h"

namespace Lintel {

std::vector<AppKit::NSDraggingItem> draggingItems(AppKit::NSDraggingInfo& info,
                                                  AppKit::NSDraggingItemEnumerationOptions options,
                                                  AppKit::NSView* view, const std::vector<std::type_index>& classes)
{
    std::vector<AppKit::NSDraggingItem> items;
    // The empty options dictionary adds no search options. The callback ignores the index and the
    // stop flag, so every matching item is collected.
    info.enumerateDraggingItems(options, view, classes, {}, [&](AppKit::NSDraggingItem& item, int, bool&) {
        // Checked in each callback, where items are appended to the local vector through the
        // by-reference capture.
        Foundation::MainActor::assertIsolated("Lintel/NSDraggingInfo");
        items.push_back(item);
    });
    return items;
}

} // namespace Lintel
