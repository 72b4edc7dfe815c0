#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace AppKit {

class NSView;

// One dragged thing: the object read from the pasteboard, of one of the classes asked for.
struct NSDraggingItem {
    std::any item;
};

// How dragging items are enumerated, as bits.
using NSDraggingItemEnumerationOptions = std::uint64_t;
inline constexpr NSDraggingItemEnumerationOptions NSDraggingItemEnumerationConcurrent = 1ULL << 0;
inline constexpr NSDraggingItemEnumerationOptions NSDraggingItemEnumerationClearNonenumeratedImages = 1ULL << 16;

// Options for reading objects from the pasteboard, by key.
using NSPasteboardReadingOptions = std::map<std::string, std::any>;

// What a drag destination learns about the drag under way. Main thread.
class NSDraggingInfo {
public:
    virtual ~NSDraggingInfo() = default;

    // Calls the block with each dragged item that can be read as one of the classes (tried in
    // order), its index among those, and a flag that stops the enumeration when set. The view
    // (may be null) gives the coordinate space of the items' frames.
    virtual void enumerateDraggingItems(
        NSDraggingItemEnumerationOptions options, NSView* view, const std::vector<std::type_index>& classes,
        const NSPasteboardReadingOptions& searchOptions,
        const std::function<void(NSDraggingItem& item, int index, bool& stop)>& block) = 0;
};

} // namespace AppKit
