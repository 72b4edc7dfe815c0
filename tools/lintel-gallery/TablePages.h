#pragma once

#include "AppKit/NSScrollView.h"

#include "CoreGraphics/CGGeometry.h"

#include <memory>
#include <string>

namespace LintelGallery {

// Lintel's tables as a person sees them, each in a window of its own on the library's dark
// background, written as a PNG file at the scale; false when it cannot be written.
//
// A table of 300 rows with styled headers in a scroll view, with runs of selected rows that join
// into one rounded block and single rows that stand alone.
bool writeTablePage(const std::string& path, CoreGraphics::CGFloat scale);
// An outline of presets in folders three levels deep in a scroll view, some folders expanded, one
// row selected.
bool writeOutlinePage(const std::string& path, CoreGraphics::CGFloat scale);

// The same outline, its folders expanded as on the page, in a scroll view at the frame, its one
// column as wide.
std::shared_ptr<AppKit::NSScrollView> presetOutline(CoreGraphics::CGRect frame);
// The same table in a scroll view at the frame, its name column taking what its two others of
// 100 points leave, nothing selected.
std::shared_ptr<AppKit::NSScrollView> presetTable(CoreGraphics::CGRect frame);

} // namespace LintelGallery
