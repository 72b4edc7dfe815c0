#pragma once

#include "AppKit/NSImage.h"

#include "Foundation/URL.h"

#include <functional>
#include <memory>

namespace AppKit {

// The icon the desktop shows for the item at a file URL; null when it cannot be read. The desktop
// here offers no per-file icons until a provider is set.
std::shared_ptr<NSImage> effectiveIcon(const Foundation::URL& url);

using EffectiveIconProvider = std::function<std::shared_ptr<NSImage>(const Foundation::URL&)>;
// Answers effectiveIcon from now on (empty: no icons again). Returns the provider set before.
EffectiveIconProvider setEffectiveIconProvider(EffectiveIconProvider provider);

} // namespace AppKit
