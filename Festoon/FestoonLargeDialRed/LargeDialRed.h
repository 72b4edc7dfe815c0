#pragma once

#include "Festoon/FestoonLargeDial/LargeDialColor.h"

namespace Festoon {

// The red image set of the large dial: "knobs/chaos-dial-large-red_01" ... "_51".
struct LargeDialRed final : LargeDialColor {
    SwiftUI::Image image(int index) const override;
};

} // namespace Festoon
