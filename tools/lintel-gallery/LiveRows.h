#pragma once

#include "ContactSheet.h"

#include <functional>
#include <string>
#include <vector>

namespace LintelGallery {

// Writes a line of what a row's control did: "<row> <what>: <text>".
using Report = std::function<void(const std::string& what, const std::string& text)>;

// A control only the live window shows, made in the window's content at a frame of its size; it
// reports what it does itself.
struct LiveRow {
    std::string name;
    CoreGraphics::CGSize size;
    std::function<Placed(AppKit::NSView& content, CoreGraphics::CGRect frame, const Report& report)> make;
};

// The live window's further columns of rows, left to right: Lintel's SwiftUI segmented control,
// slider and settings form; a table and an outline, which report the row chosen; a pop-up whose
// menu has a submenu and an "Open Recent" submenu of a few of the application bundle's files,
// which reports the item or the document chosen; and buttons that show a sheet (its field reports
// its text on Return; Escape, Control-period or its Done button end it), show a window of a window
// controller, and shake the gallery's window.
std::vector<std::vector<LiveRow>> liveColumns();

} // namespace LintelGallery
