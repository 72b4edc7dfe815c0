/*
 * Converts between a parameter value and a knob travel position. A linear parameter interpolates
 * over its range. A logarithmic one with positive bounds uses log(value/lo) over log(hi/lo),
 * optionally bent by an exponent that puts the chosen middle value at position 0.5. value inverts
 * position using the reciprocal exponent.
 */
#include "Festoon/FestoonDialsCore/KnobTravel.h"

#include <algorithm>
#include <cmath>

namespace Festoon::KnobTravel {

namespace {

// ln 0.5
constexpr float lnHalf = -0.6931472f;

bool mapsLinearly(const AudioParameter& parameter)
{
    const ClosedRange<float>& range = parameter.valueRange();
    // Written as negated comparisons, so a NaN bound also falls back to the linear mapping.
    return !parameter.valueIncrement().isLogarithmic() || !(range.lowerBound > 0) || !(range.upperBound > 0);
}

std::optional<float> exponentOf(const AudioParameter& parameter)
{
    const std::optional<float>& middle = parameter.valueIncrement().middle();
    if (!middle)
        return std::nullopt;
    return middleExponent(parameter.valueRange().lowerBound, parameter.valueRange().upperBound, *middle);
}

float finiteOrZero(float position) { return std::isfinite(position) ? position : 0; }

} // namespace

std::optional<float> middleExponent(float lo, float hi, float middle)
{
    if (!(lo > 0 && hi > 0 && lo < middle && middle < hi))
        return std::nullopt;
    // c is where the middle value falls on the plain log travel, and c raised to ln 0.5 / ln c is
    // 0.5. For lo 20, hi 20000 and middle 632.46, c is 0.5 and the exponent is 1, which means no
    // bend.
    const float c = std::log(middle / lo) / std::log(hi / lo);
    if (!(c > 0 && c < 1))
        return std::nullopt;
    return lnHalf / std::log(c);
}

float position(float value, const AudioParameter& parameter)
{
    const float lo = parameter.valueRange().lowerBound;
    const float hi = parameter.valueRange().upperBound;
    if (mapsLinearly(parameter))
        return finiteOrZero((value - lo) / (hi - lo));
    const float travel = std::log(value / lo) / std::log(hi / lo);
    const std::optional<float> exponent = exponentOf(parameter);
    return finiteOrZero(exponent ? std::pow(travel, *exponent) : travel);
}

float value(float position, const AudioParameter& parameter)
{
    const float lo = parameter.valueRange().lowerBound;
    const float hi = parameter.valueRange().upperBound;
    if (mapsLinearly(parameter))
        return position * (hi - lo) + lo;
    const std::optional<float> exponent = exponentOf(parameter);
    const float travel = exponent ? std::pow(position, 1 / *exponent) : position;
    return lo * std::pow(hi / lo, travel);
}

int frameIndex(float position, int imageCount)
{
    const float frame = std::round(finiteOrZero(position) * static_cast<float>(imageCount - 1) + 1);
    // Taking the max with 1 keeps the upper clamp bound at least 1 when imageCount is 0 or less.
    // Position 0.5 with 101 frames gives 51.
    return static_cast<int>(std::clamp(frame, 1.0f, static_cast<float>(std::max(imageCount, 1))));
}

} // namespace Festoon::KnobTravel
