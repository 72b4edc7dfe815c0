/*
 * Picks one of two fixed colour sets, each built once as a function static and returned by
 * reference, so callers may keep the reference.
 */
#include "AppKit/SurfaceLook.h"

#include "AppKit/NSApplication.h"

namespace AppKit {

const SurfaceLook& SurfaceLook::of(const std::optional<NSAppearanceName>& appearance)
{
    static constexpr CoreGraphics::CGColor selection{0.19, 0.44, 0.88, 1};
    static const SurfaceLook light{{0.965, 0.965, 0.965, 1}, {0.62, 0.62, 0.62, 1}, {0.1, 0.1, 0.1, 1},
                                   {0.55, 0.55, 0.55, 1},    {0.82, 0.82, 0.82, 1}, selection, {0.82, 0.82, 0.84, 1}};
    static const SurfaceLook dark{{0.17, 0.17, 0.18, 1}, {0.36, 0.36, 0.38, 1}, {0.95, 0.95, 0.95, 1},
                                  {0.55, 0.55, 0.57, 1}, {0.3, 0.3, 0.32, 1},   selection, {0.35, 0.35, 0.37, 1}};
    // Any appearance other than dark Aqua, whether given or taken from the application, gets the
    // light set.
    return appearance.value_or(NSApplication::shared()->effectiveAppearance()) == NSAppearanceNameDarkAqua ? dark : light;
}

} // namespace AppKit
