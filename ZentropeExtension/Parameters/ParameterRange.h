#pragma once

#include "ZentropeExtension/Parameters/ParameterAddress.h"

#include <array>

namespace Zentrope {

// Each parameter's range and the value it starts at. The kernel clamps every value it takes into
// the range, whether or not an editor exists; the editor's parameter table, which the host sees,
// is checked against these at compile time.
struct ParameterRange {
    ParameterAddress address;
    float minimum;
    float maximum;
    float defaultValue;
};

inline constexpr std::array<ParameterRange, parameterCount> parameterRanges{{
    {oscillatorOneWaveform, 0.0f, 2.0f, 0.0f},
    {oscillatorOneOctave, -3.0f, 3.0f, -1.0f},
    {oscillatorOnePitch, -600.0f, 600.0f, 0.0f},
    {oscillatorOneGlide, 0.0f, 100.0f, 0.0f},
    {oscillatorTwoWaveform, 0.0f, 2.0f, 1.0f},
    {oscillatorTwoOctave, -3.0f, 3.0f, 0.0f},
    {oscillatorTwoPitch, -600.0f, 600.0f, 0.0f},
    {oscillatorTwoGlide, 0.0f, 100.0f, 0.0f},
    {oscillatorOneLevel, -60.0f, 0.0f, -5.0f},
    {oscillatorTwoLevel, -60.0f, 0.0f, -5.0f},
    {dryLevel, -60.0f, 0.0f, 0.0f},
    {distortion, 0.0f, 2.0f, 0.0f},
    {triggerSensitivity, 0.01f, 0.2f, 0.015f},
    {perChannelPitch, 0.0f, 1.0f, 1.0f},
    {pitchEnvelopeAmount, -24.0f, 24.0f, 0.0f},
    {pitchEnvelopeAttack, 0.0f, 200.0f, 0.0f},
}};
static_assert(listsEveryAddressInOrder(parameterRanges));

} // namespace Zentrope
