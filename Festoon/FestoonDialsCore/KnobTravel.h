#pragma once

#include "Festoon/FestoonCore/AudioParameter.h"

#include <optional>

// How a knob's travel maps to a parameter's value. The travel position runs from 0 (the lower
// bound) to 1 (the upper bound); a logarithmic parameter whose bounds are both above 0 maps
// through the logarithm, every other linearly. A range with no width maps to position 0, and
// every position given is a finite number.
namespace Festoon::KnobTravel {

// The exponent that puts a logarithmic parameter's middle value at position 0.5: none unless
// 0 < lo < middle < hi.
std::optional<float> middleExponent(float lo, float hi, float middle);

float position(float value, const AudioParameter& parameter);
float value(float position, const AudioParameter& parameter);

// The frame, 1 ... imageCount, that shows a position: the nearest to position * (imageCount - 1) + 1.
int frameIndex(float position, int imageCount);

} // namespace Festoon::KnobTravel
