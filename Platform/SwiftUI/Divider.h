#pragma once

#include "SwiftUI/View.h"

namespace SwiftUI {

// A thin line between views: 1 point high across the width offered (10 points when none is), in
// the dark look's separator colour. Here it is always horizontal, as in a vertical stack or a form.
class Divider : public View {
public:
    Divider();
};

} // namespace SwiftUI
