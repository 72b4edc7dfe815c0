#pragma once

#include "Paint.h"

#include <map>
#include <string>
#include <utility>

// The control kit's colours: the named colours of its catalogue, and the paints its buttons
// are drawn in, kept together so the art and the named colours agree.
namespace Assets::kit {

inline constexpr Rgba yellow = hex(0xf2c230);
inline constexpr Rgba blue = hex(0x3da5f5);
inline constexpr Rgba red = hex(0xf0504a);
inline constexpr Rgba white = hex(0xf4f4f0);
inline constexpr Rgba keyGrey = hex(0x464a53);
inline constexpr Rgba yellowKeyInk = hex(0x3a2a05);

// The lit colours of the grey toggle key, by the name its pictures carry.
inline const std::pair<std::string, Rgba> toggleLights[] = {
    {"yellow", yellow}, {"blue", blue}, {"red", red}, {"white", white}};

inline std::map<std::string, Rgba> colours()
{
    return {
        {"pluginGrey", hex(0x9a9ea6)},
        {"pluginBlue", blue},
        {"pluginYellow", yellow},
        {"pluginRed", red},
        {"pluginPurple", hex(0x9b6bf2)},
        {"tinyDialLabel", hex(0x7c8089)},
        {"ChaosYellowText", yellowKeyInk},
        {"chaosToggleText", hex(0xb8bcc4)},
        {"chaosToggleTextPressed", hex(0xffffff)},
        {"buttonText", hex(0xc8ccd4)},
        {"background", hex(0x14161b)},
        {"tabSelected", hex(0xffffff)},
        {"tabUnselected", hex(0x6e727b)},
        {"versionInfo", hex(0x80848d)},
        {"updateBackground", yellow},
    };
}

} // namespace Assets::kit
