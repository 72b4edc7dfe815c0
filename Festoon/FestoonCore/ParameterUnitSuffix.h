#pragma once

#include "AudioToolbox/AUParameterTypes.h"

#include <string_view>

namespace Festoon {

// The text shown after a value in `unit`: "%", "Hz", "dB" or "MS", and the empty text for every
// other unit.
constexpr std::string_view displayableSuffix(AudioToolbox::AudioUnitParameterUnit unit) noexcept
{
    switch (unit) {
    case AudioToolbox::kAudioUnitParameterUnit_Percent:
        return "%";
    case AudioToolbox::kAudioUnitParameterUnit_Hertz:
        return "Hz";
    case AudioToolbox::kAudioUnitParameterUnit_Decibels:
        return "dB";
    case AudioToolbox::kAudioUnitParameterUnit_Milliseconds:
        return "MS";
    default:
        return "";
    }
}

} // namespace Festoon
