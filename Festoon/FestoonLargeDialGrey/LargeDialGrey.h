#pragma once

#include "Festoon/FestoonLargeDial/LargeDialColor.h"

namespace Festoon {

// The grey image set of the large dial: "knobs/chaos-dial-large-grey_01" ... "_51".
struct LargeDialGrey final : LargeDialColor {
    SwiftUI::Image image(int index) const override;
};

} // namespace Festoon
