#pragma once

#include "SwiftUI/Image.h"

#include <string>

namespace Festoon {

// An image set of the large dial: the frame images 1 ... 51.
class LargeDialColor {
public:
    virtual ~LargeDialColor() = default;

    virtual SwiftUI::Image image(int index) const = 0;

    // The index in decimal, with a leading 0 when it is 9 or less (07; 10 and 51 stay as they are).
    std::string indexString(int index) const;
};

} // namespace Festoon
