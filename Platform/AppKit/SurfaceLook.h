#pragma once

#include "CoreGraphics/CGColor.h"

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

    static const SurfaceLook& current();
};

} // namespace AppKit
