#pragma once

#include "AppKit/NSPasteboard.h"

namespace AppKit::detail {

// The general pasteboard on a display: plain text goes to the desktop's clipboard and comes from
// it, through SDL, so other programs paste what was copied here and the other way round. Main
// thread.
class ClipboardPasteboard final : public NSPasteboard {
public:
    void clearContents() override;
    bool setString(const std::string& string, const NSPasteboardType& type) override;
    std::optional<std::string> string(const NSPasteboardType& type) const override;
};

} // namespace AppKit::detail
