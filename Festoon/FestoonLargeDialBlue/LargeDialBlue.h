#pragma once

#include "Festoon/FestoonLargeDial/LargeDialColor.h"

namespace Festoon {

// The blue image set of the large dial: "knobs/chaos-dial-large-blue_01" ... "_51".
struct LargeDialBlue final : LargeDialColor {
    SwiftUI::Image image(int index) const override;
};

} // namespace Festoon
