#pragma once

#include "SwiftUI/Color.h"
#include "SwiftUI/Geometry.h"
#include "SwiftUI/View.h"

#include <functional>

namespace Lintel {

// A view wrapped so that modifiers which depend on the running system's version, or which want
// a short spelling, apply to it. Each returns the content, modified or as it was.
struct Backport {
    SwiftUI::View content;

    // Escape, pressed or repeating, runs the action and counts as handled; other keys pass on.
    SwiftUI::View onEscapeKey(std::function<void()> perform) const;
    // Soft scroll edges on systems that have them (26.0.0 on); unchanged before.
    SwiftUI::View softScrollEdges() const;
    // A fixed width before 26.0.0, where the content does not size itself; unchanged from then on.
    SwiftUI::View frameWidthBeforeMacOS26(SwiftUI::CGFloat width) const;
    SwiftUI::View alternatingRows(bool enabled) const;
    // A background of the colour reaching half as far again beyond the content, about its centre.
    SwiftUI::View scaledBackground(const SwiftUI::Color& color) const;
};

} // namespace Lintel
