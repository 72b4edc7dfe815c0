/*
 * Computes the linear gain of a decibel level with single-precision std::pow.
 */
#include "ModelEngine/AudioUtils.h"

#include <cmath>

namespace Varnholt::AudioUtils {

float decibelToScale(float decibels) noexcept
{
    return std::pow(10.0f, decibels / 20.0f);
}

} // namespace Varnholt::AudioUtils
