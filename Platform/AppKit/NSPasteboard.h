#pragma once

#include <memory>
#include <optional>
#include <string>

namespace AppKit {

// The kind of data on a pasteboard.
using NSPasteboardType = std::string;
inline const NSPasteboardType NSPasteboardTypeString = "public.utf8-plain-text";

// Where cut and copied data waits to be pasted. The general pasteboard keeps plain text in the
// process; a presenter that reaches the desktop's clipboard installs a subclass of its own in its
// place. Main thread.
class NSPasteboard {
public:
    virtual ~NSPasteboard() = default;

    // The pasteboard that cut, copy and paste use.
    static std::shared_ptr<NSPasteboard> general();
    static void setGeneral(std::shared_ptr<NSPasteboard> pasteboard);

    // Empties the pasteboard before new data goes on it.
    virtual void clearContents() { text.reset(); }
    // Puts UTF-8 text on it; false for a type it does not keep.
    virtual bool setString(const std::string& string, const NSPasteboardType& type);
    // The text on it; none when it holds no text.
    virtual std::optional<std::string> string(const NSPasteboardType& type) const;

private:
    std::optional<std::string> text;
};

} // namespace AppKit
