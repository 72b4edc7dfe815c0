#pragma once

#include <string_view>

namespace Festoon {

// The kit's three custom fonts.
enum class FestoonFont { rocket, dosisLight, dosisMedium };

// The name the font is found by: "Rocket", "Dosis-Light" or "Dosis-Medium".
constexpr std::string_view fontName(FestoonFont font)
{
    switch (font) {
    case FestoonFont::rocket:
        return "Rocket";
    case FestoonFont::dosisLight:
        return "Dosis-Light";
    case FestoonFont::dosisMedium:
        return "Dosis-Medium";
    }
    return "";
}

} // namespace Festoon
