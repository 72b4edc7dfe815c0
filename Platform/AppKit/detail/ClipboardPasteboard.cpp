/*
 * Backs the general pasteboard with SDL's clipboard and handles plain strings only. Any other type
 * is refused on write and reads as nothing.
 */
#include "AppKit/detail/ClipboardPasteboard.h"

#include <SDL.h>

namespace AppKit::detail {

void ClipboardPasteboard::clearContents() { SDL_SetClipboardText(""); }

bool ClipboardPasteboard::setString(const std::string& string, const NSPasteboardType& type)
{
    // SDL_SetClipboardText returns 0 on success.
    return type == NSPasteboardTypeString && SDL_SetClipboardText(string.c_str()) == 0;
}

std::optional<std::string> ClipboardPasteboard::string(const NSPasteboardType& type) const
{
    if (type != NSPasteboardTypeString || SDL_HasClipboardText() != SDL_TRUE)
        return std::nullopt;
    // SDL hands back its own allocation, so the text is copied into a std::string before SDL_free
    // releases it.
    char* text = SDL_GetClipboardText();
    if (text == nullptr)
        return std::nullopt;
    std::string copied = text;
    SDL_free(text);
    return copied;
}

} // namespace AppKit::detail
