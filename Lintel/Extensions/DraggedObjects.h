#pragma once

#include "Lintel/Extensions/TypedElements.h"

#include "AppKit/NSDraggingInfo.h"

namespace Lintel {

// The dragged items readable as one of the classes, in the order they were enumerated. Main
// thread.
std::vector<AppKit::NSDraggingItem> draggingItems(AppKit::NSDraggingInfo& info,
                                                  AppKit::NSDraggingItemEnumerationOptions options,
                                                  AppKit::NSView* view, const std::vector<std::type_index>& classes);

// The dragged objects of type T, in order. Main thread.
template <class T>
std::vector<T> draggedObjects(AppKit::NSDraggingInfo& info, AppKit::NSDraggingItemEnumerationOptions options,
                              AppKit::NSView* view)
{
    return values<T>(draggingItems(info, options, view, {typeid(T)}), &AppKit::NSDraggingItem::item);
}

} // namespace Lintel
