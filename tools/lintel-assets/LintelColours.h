#pragma once

#include "Paint.h"

#include <map>
#include <string>

// The library's named colours, and the paints its pictures are drawn in, kept together so the
// pictures and the named colours agree.
namespace LintelAssets {

using Assets::hex;
using Assets::Rgba;

inline constexpr Rgba backgroundNormal = hex(0x2b2b2b);
inline constexpr Rgba backgroundDarker = hex(0x212121);
inline constexpr Rgba backgroundDarkest = hex(0x171717);
inline constexpr Rgba error = hex(0xe0443e);
inline constexpr Rgba highlight = hex(0x3a7bd5);
inline constexpr Rgba tesselYellow = hex(0xf2cc3a);

// A white level: grey(0.85) is "Grey 85%".
constexpr Rgba grey(double level) { return {level, level, level, 1}; }

inline std::map<std::string, Rgba> colours()
{
    return {
        {"Background/Darker", backgroundDarker},
        {"Background/Darkest", backgroundDarkest},
        {"Background/Normal", backgroundNormal},
        {"Error", error},
        {"Grey 100%", grey(1.0)},
        {"Grey 20%", grey(0.2)},
        {"Grey 30%", grey(0.3)},
        {"Grey 40%", grey(0.4)},
        {"Grey 50%", grey(0.5)},
        {"Grey 60%", grey(0.6)},
        {"Grey 70%", grey(0.7)},
        {"Grey 85%", grey(0.85)},
        {"Highlight/System", highlight},
        {"Tessel/Aqua", hex(0x3fd0c9)},
        {"Tessel/Blue", hex(0x3c6fe0)},
        {"Tessel/DarkPurple", hex(0x4b2a7b)},
        {"Tessel/LightBlue", hex(0x7fc4f5)},
        {"Tessel/Orange", hex(0xf28c28)},
        {"Tessel/Purple", hex(0x8a4fd8)},
        {"Tessel/Red", hex(0xe04848)},
        {"Tessel/Yellow", tesselYellow},
    };
}

} // namespace LintelAssets
