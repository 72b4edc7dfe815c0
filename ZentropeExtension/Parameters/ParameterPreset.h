#pragma once

#include <array>
#include <cstddef>
#include <string_view>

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

    // The fields of the values, in parameter-address order (0 to 15).
    static constexpr std::array<float ParameterPreset::*, 16> valuesInAddressOrder = {
        &ParameterPreset::oscillatorOneWaveform, &ParameterPreset::oscillatorOneOctave,
        &ParameterPreset::oscillatorOnePitch,    &ParameterPreset::oscillatorOneGlide,
        &ParameterPreset::oscillatorTwoWaveform, &ParameterPreset::oscillatorTwoOctave,
        &ParameterPreset::oscillatorTwoPitch,    &ParameterPreset::oscillatorTwoGlide,
        &ParameterPreset::oscillatorOneLevel,    &ParameterPreset::oscillatorTwoLevel,
        &ParameterPreset::dryLevel,              &ParameterPreset::distortion,
        &ParameterPreset::triggerSensitivity,    &ParameterPreset::perChannelPitch,
        &ParameterPreset::pitchEnvelopeAmount,   &ParameterPreset::pitchEnvelopeAttack,
    };
};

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
