#pragma once

#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSView.h"

#include <memory>

namespace Lintel {

// What the view draws now, as an image of its bounds' size at its window's scale (1 outside a
// window); null when it has nothing to draw into (empty bounds).
std::shared_ptr<AppKit::NSImage> snapshot(AppKit::NSView& view);

// An image view showing the view's snapshot, at the view's frame; null without a snapshot.
std::shared_ptr<AppKit::NSImageView> snapshotImageView(AppKit::NSView& view);

} // namespace Lintel
