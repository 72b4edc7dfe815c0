/*
 * Holds the general pasteboard in a function-local static made on first use, and keeps text only
 * under NSPasteboardTypeString; any other type is refused on write and read as none.
 */
#include "AppKit/NSPasteboard.h"

namespace AppKit {

namespace {

std::shared_ptr<NSPasteboard>& generalPasteboard()
{
    static std::shared_ptr<NSPasteboard> pasteboard = std::make_shared<NSPasteboard>();
    return pasteboard;
}

} // namespace

std::shared_ptr<NSPasteboard> NSPasteboard::general() { return generalPasteboard(); }

// Later general() calls return the new one; pointers taken earlier keep the old.
void NSPasteboard::setGeneral(std::shared_ptr<NSPasteboard> pasteboard) { generalPasteboard() = std::move(pasteboard); }

bool NSPasteboard::setString(const std::string& string, const NSPasteboardType& type)
{
    if (type != NSPasteboardTypeString)
        return false;
    text = string;
    return true;
}

std::optional<std::string> NSPasteboard::string(const NSPasteboardType& type) const
{
    return type == NSPasteboardTypeString ? text : std::nullopt;
}

} // namespace AppKit
