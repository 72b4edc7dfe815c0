/*
 * Shared scalar types for audio-unit code: frame counts, sample times, parameter addresses and
 * values, and the status codes that calls return or throw.
 */
#pragma once

#include <cstdint>

namespace AudioToolbox {

using OSStatus = std::int32_t;
using AUAudioFrameCount = std::uint32_t;
using AUEventSampleTime = std::int64_t;
using AUParameterAddress = std::uint64_t;
using AUValue = float;
using AudioUnitRenderActionFlags = std::uint32_t;

// Zero means success; every error code here is negative.
inline constexpr OSStatus noErr = 0;
inline constexpr OSStatus kAudioUnitErr_CannotDoInCurrentContext = -10863;
inline constexpr OSStatus kAudioUnitErr_Uninitialized = -10867;
inline constexpr OSStatus kAudioUnitErr_FormatNotSupported = -10868;
inline constexpr OSStatus kAudioUnitErr_TooManyFramesToProcess = -10874;
inline constexpr OSStatus kAudioUnitErr_NoConnection = -10876;
inline constexpr OSStatus kAudioUnitErr_InvalidProperty = -10879;

} // namespace AudioToolbox
