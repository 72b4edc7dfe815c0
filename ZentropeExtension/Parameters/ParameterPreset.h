#pragma once

#include "ZentropeExtension/Parameters/ParameterAddress.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace Zentrope {

// A named set of values for the 16 parameters, each in its parameter's own units. The name is
// the preset's identity.
struct ParameterPreset {
    std::string_view name;
    float oscillatorOneWaveform;
    float oscillatorOneOctave;
    float oscillatorOnePitch;
    float oscillatorOneGlide;
    float oscillatorTwoWaveform;
    float oscillatorTwoOctave;
    float oscillatorTwoPitch;
    float oscillatorTwoGlide;
    float oscillatorOneLevel;
    float oscillatorTwoLevel;
    float dryLevel;
    float distortion;
    float triggerSensitivity;
    float perChannelPitch;
    float pitchEnvelopeAmount;
    float pitchEnvelopeAttack;

    // The field that holds each address's value, in address order.
    struct ValueField {
        ParameterAddress address;
        float ParameterPreset::*value;
    };
    static constexpr std::array<ValueField, parameterCount> valueFields{{
        {ParameterAddress::oscillatorOneWaveform, &ParameterPreset::oscillatorOneWaveform},
        {ParameterAddress::oscillatorOneOctave, &ParameterPreset::oscillatorOneOctave},
        {ParameterAddress::oscillatorOnePitch, &ParameterPreset::oscillatorOnePitch},
        {ParameterAddress::oscillatorOneGlide, &ParameterPreset::oscillatorOneGlide},
        {ParameterAddress::oscillatorTwoWaveform, &ParameterPreset::oscillatorTwoWaveform},
        {ParameterAddress::oscillatorTwoOctave, &ParameterPreset::oscillatorTwoOctave},
        {ParameterAddress::oscillatorTwoPitch, &ParameterPreset::oscillatorTwoPitch},
        {ParameterAddress::oscillatorTwoGlide, &ParameterPreset::oscillatorTwoGlide},
        {ParameterAddress::oscillatorOneLevel, &ParameterPreset::oscillatorOneLevel},
        {ParameterAddress::oscillatorTwoLevel, &ParameterPreset::oscillatorTwoLevel},
        {ParameterAddress::dryLevel, &ParameterPreset::dryLevel},
        {ParameterAddress::distortion, &ParameterPreset::distortion},
        {ParameterAddress::triggerSensitivity, &ParameterPreset::triggerSensitivity},
        {ParameterAddress::perChannelPitch, &ParameterPreset::perChannelPitch},
        {ParameterAddress::pitchEnvelopeAmount, &ParameterPreset::pitchEnvelopeAmount},
        {ParameterAddress::pitchEnvelopeAttack, &ParameterPreset::pitchEnvelopeAttack},
    }};
};
static_assert(listsEveryAddressInOrder(ParameterPreset::valueFields));

// The factory presets, in the order the preset menu lists them.
// clang-format off
inline constexpr std::array<ParameterPreset, 7> factoryPresets = {{
    //                    osc 1: wave, oct, cents, glide  osc 2: wave, oct, cents, glide  levels dB: 1, 2, dry  dist  sense   per ch  env amt  env decay
    {"Up and Down",       1, -1,   0,  0,                 0,  1,   0,  0,                 -20, -20, -20,       1,    0.015f, 1,        0,       0},
    {"Sqaure Up and Up",  1,  1,  10,  0,                 1,  2,  -5,  0,                 -24, -38,  -6,       0,    0.015f, 1,        0,       0},
    {"Double Glide",      1, -1, -10,  0,                 0,  0,  20,  6,                 -25, -18,  -9,       1,    0.015f, 1,      -18,     120},
    {"Sick Hoover",       0, -1,  30, 16,                 0, -1, -30, 24,                 -16, -16, -24,       0,    0.015f, 1,       -8,      42},
    {"Laser Fire",        2, -1,   0,  0,                 0,  0,  10,  0,                  -5, -16, -60,       2,    0.035f, 1,      -24,     101},
    {"Distort A Bit",     0, -1,   0,  0,                 1,  0,   0,  0,                 -60, -60,   0,       1,    0.015f, 1,        0,       0},
    {"Distort A Lot",     0, -1,   0,  0,                 1,  0,   0,  0,                 -60, -60,   0,       2,    0.015f, 1,        0,       0},
}};
// clang-format on

} // namespace Zentrope
