/*
 * Per-pixel colour effects for SwiftUI: a colour matrix, two gamut checks that replace a colour
 * outside sRGB or Display P3 with the magenta marker, and a clamp into sRGB. None of them reads
 * the position, and only the matrix reads its arguments.
 */
#include "TesselShaders/ColorEffectShaders.h"

#include "CoreGraphics/CGColorConversion.h"

namespace TesselShaders::ColorEffects {

using namespace Metal;

namespace {

// The range test is negated so that NaN, which fails both comparisons, counts as outside.
bool outsideUnit(float value) { return !(value >= 0 && value <= 1); }

} // namespace

float4 colorMatrix(float2, float4 colour, std::span<const float4> rows)
{
    // A row index past the span gives 0. With two rows, for example, (r, g, b, a) becomes (row 0 ·
    // colour, row 1 · colour, 0, 0).
    const auto row = [&](std::size_t index) { return index < rows.size() ? dot(rows[index], colour) : 0.f; };
    return {row(0), row(1), row(2), row(3)};
}

float4 outsideSRGB(float2, float4 colour, std::span<const float4>)
{
    // Only red, green and blue are tested, so alpha may lie anywhere.
    return outsideUnit(colour.x) || outsideUnit(colour.y) || outsideUnit(colour.z) ? outOfGamutMarker : colour;
}

float4 outsideP3(float2, float4 colour, std::span<const float4>)
{
    // The test is made on the colour's linear Display P3 components, in double; alpha plays no
    // part.
    const auto p3 = CoreGraphics::convert(CoreGraphics::linearDisplayP3FromLinearSRGB, {colour.x, colour.y, colour.z});
    // A little slack, so that colours on the gamut's edge are not flagged for rounding.
    constexpr double slack = 1e-4;
    for (const double component : p3) {
        if (!(component >= -slack && component <= 1 + slack))
            return outOfGamutMarker;
    }
    return colour;
}

float4 clampSRGB(float2, float4 colour, std::span<const float4>)
{
    // For example, (1.2, -0.1, 0.5, 0.7) gives (1, 0, 0.5, 0.7).
    return {clamp(colour.x, 0, 1), clamp(colour.y, 0, 1), clamp(colour.z, 0, 1), colour.w};
}

} // namespace TesselShaders::ColorEffects
