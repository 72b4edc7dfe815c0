#pragma once

#include <cstdint>

namespace AudioToolbox {

// Names an audio unit: its type, subtype and manufacturer as four-character codes.
struct AudioComponentDescription {
    std::uint32_t componentType = 0;
    std::uint32_t componentSubType = 0;
    std::uint32_t componentManufacturer = 0;
    std::uint32_t componentFlags = 0;
    std::uint32_t componentFlagsMask = 0;
};

// How the host wants a unit instantiated; passed through to the unit.
using AudioComponentInstantiationOptions = std::uint32_t;

} // namespace AudioToolbox
