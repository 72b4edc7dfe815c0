#pragma once

#include "Metal/ShaderFunctions.h"

#include <span>

// Colour effects for SwiftUI views: each takes a pixel's position and colour (straight alpha,
// extended linear sRGB) and gives its new colour.
namespace TesselShaders::ColorEffects {

// "colorMatrixShader": each output component is the dot product of one row with the colour
// (r, g, b, a); arguments are the four rows, red's first. Missing rows count as zero.
Metal::float4 colorMatrix(Metal::float2 position, Metal::float4 colour, std::span<const Metal::float4> rows);

// The colour shown in place of one outside a gamut: pure magenta.
inline constexpr Metal::float4 outOfGamutMarker = {1, 0, 1, 1};

// "outsideSRGBShader": the marker where a colour component lies outside [0, 1], the colour
// itself elsewhere.
Metal::float4 outsideSRGB(Metal::float2 position, Metal::float4 colour, std::span<const Metal::float4> arguments);
// "outsideP3Shader": the same for the Display P3 gamut.
Metal::float4 outsideP3(Metal::float2 position, Metal::float4 colour, std::span<const Metal::float4> arguments);
// "clampSRGBShader": each colour component clamped to [0, 1]; alpha kept.
Metal::float4 clampSRGB(Metal::float2 position, Metal::float4 colour, std::span<const Metal::float4> arguments);

} // namespace TesselShaders::ColorEffects
