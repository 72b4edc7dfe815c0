#pragma once

#include "SwiftUI/State.h"
#include "SwiftUI/View.h"

#include <functional>
#include <source_location>
#include <string_view>

namespace Festoon {

// The kit buttons' own press and release, in place of the platform's button behaviour: the first
// movement of a drag that begins at mouse-down sets `isPressed` and runs `press` once; mouse-up
// clears it and runs `release` with where the pointer came up, in the content's own space. Both
// callbacks first check that they run on the main actor, reporting a violation with `sourceFile`
// and the caller's line. The content is marked as a button for assistive technologies. The
// state belongs to the view whose body calls this, which outlives the views built from it.
SwiftUI::View pressGesture(const SwiftUI::View& content, std::string_view sourceFile, const SwiftUI::State<bool>& isPressed,
                           std::function<void()> press, std::function<void(SwiftUI::CGPoint location)> release,
                           std::source_location caller = std::source_location::current());

// Whether a release location falls in the button's nominal rectangle from (0, 0), half-open: a point
// on the right or bottom edge is outside.
bool releasedInside(SwiftUI::CGPoint location, SwiftUI::CGSize buttonSize);

} // namespace Festoon
