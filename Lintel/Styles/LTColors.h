#pragma once

#include "SwiftUI/Color.h"

// The library's colours as SwiftUI colours, each made once on first read and shared.
namespace Lintel::LTColors {

namespace Background {
const SwiftUI::Color& normal();
const SwiftUI::Color& darker();
const SwiftUI::Color& darkest();
} // namespace Background

namespace Tessel {
const SwiftUI::Color& aqua();
const SwiftUI::Color& blue();
const SwiftUI::Color& darkPurple();
const SwiftUI::Color& lightBlue();
const SwiftUI::Color& orange();
const SwiftUI::Color& purple();
const SwiftUI::Color& red();
const SwiftUI::Color& yellow();
} // namespace Tessel

const SwiftUI::Color& grey20();
const SwiftUI::Color& grey30();
const SwiftUI::Color& grey40();
const SwiftUI::Color& grey50();
const SwiftUI::Color& grey60();
const SwiftUI::Color& grey70();
const SwiftUI::Color& grey85();
const SwiftUI::Color& grey100();

} // namespace Lintel::LTColors
