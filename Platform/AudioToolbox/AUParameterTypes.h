#pragma once

#include "AudioToolbox/AudioUnitTypes.h"

#include <cstdint>
#include <functional>

namespace AudioToolbox {

// The host's unit codes for a parameter's value. Codes not named here are valid too.
enum AudioUnitParameterUnit : std::uint32_t {
    kAudioUnitParameterUnit_Generic = 0,
    kAudioUnitParameterUnit_Indexed = 1,
    kAudioUnitParameterUnit_Boolean = 2,
    kAudioUnitParameterUnit_Percent = 3,
    kAudioUnitParameterUnit_Hertz = 8,
    kAudioUnitParameterUnit_RelativeSemiTones = 10,
    kAudioUnitParameterUnit_Decibels = 13,
    kAudioUnitParameterUnit_LinearGain = 14,
    kAudioUnitParameterUnit_AbsoluteCents = 20,
    kAudioUnitParameterUnit_Milliseconds = 24,
    kAudioUnitParameterUnit_CustomUnit = 26,
};

// A parameter's option bits, added together.
using AudioUnitParameterOptions = std::uint32_t;
inline constexpr AudioUnitParameterOptions kAudioUnitParameterFlag_HasClump = 1u << 20;
inline constexpr AudioUnitParameterOptions kAudioUnitParameterFlag_ValuesHaveStrings = 1u << 21;
inline constexpr AudioUnitParameterOptions kAudioUnitParameterFlag_CanRamp = 1u << 25;
inline constexpr AudioUnitParameterOptions kAudioUnitParameterFlag_IsGlobalMeta = 1u << 28;
inline constexpr AudioUnitParameterOptions kAudioUnitParameterFlag_IsReadable = 1u << 30;
inline constexpr AudioUnitParameterOptions kAudioUnitParameterFlag_IsWritable = 1u << 31;

// What a change of a parameter's value means to a host recording automation.
enum class AUParameterAutomationEventType : std::uint32_t {
    value = 0,   // a new value
    touch = 1,   // the user took hold of the parameter
    release = 2, // the user let go of it
};

// One change of a parameter's value as the tree reports it to a host.
struct AUParameterAutomationEvent {
    std::uint64_t hostTime = 0; // AudioGetCurrentHostTime() nanoseconds; 0 for "now"
    AUParameterAddress address = 0;
    AUValue value = 0;
    AUParameterAutomationEventType eventType = AUParameterAutomationEventType::value;

    bool operator==(const AUParameterAutomationEvent&) const = default;
};

// Identifies a host's observer; a change it makes itself, with its token as originator, is not
// reported back to it. Null means "no originator".
using AUParameterObserverToken = const void*;

// Any thread that sets a value: told of one change.
using AUParameterAutomationObserver = std::function<void(const AUParameterAutomationEvent&)>;

} // namespace AudioToolbox
