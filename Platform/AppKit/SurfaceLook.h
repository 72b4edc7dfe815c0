#pragma once

#include "AppKit/NSAppearance.h"

#include "CoreGraphics/CGColor.h"

#include <optional>

namespace AppKit {

// The colours of what the platform draws for the application itself (menus, alerts, panels), in
// the look the application shows: light, or dark when it chose the dark look. Main thread.
struct SurfaceLook {
    CoreGraphics::CGColor background;
    CoreGraphics::CGColor border;
    CoreGraphics::CGColor text;
    // Headers, disabled entries and lesser buttons.
    CoreGraphics::CGColor dimmedText;
    CoreGraphics::CGColor separator;
    CoreGraphics::CGColor selection;
    CoreGraphics::CGColor button;

    static const SurfaceLook& current() { return of(std::nullopt); }
    // In the appearance given, or the application's without one (a window that chose none).
    static const SurfaceLook& of(const std::optional<NSAppearanceName>& appearance);
};

} // namespace AppKit
