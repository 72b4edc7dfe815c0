/*
 * The About fragment shader run in C++. Inputs unpacks the bound arguments, shade works out one
 * pixel, and fragmentShader runs shade over a run of pixels in a row through shadePixels; the
 * vertex stage is AudioWaveform's. Each pixel mixes two scales of drifting noise into a mist from
 * dark to light violet. The logo is laid over the middle square, with a shimmer added where its
 * alpha is partial.
 */
#include "TesselShaders/AboutShader.h"

#include "TesselShaders/AudioWaveformShader.h"

namespace TesselShaders::About {

using namespace Metal;

namespace {

float noiseAt(const MTLTexture* noise, float2 coordinate)
{
    // A missing texture reads as 0, which leaves the mist at mistDark.
    if (!noise)
        return 0;
    // The noise tiles: only the fraction of the coordinate counts.
    return noise->sample({fract(coordinate.x), fract(coordinate.y)}).x;
}

constexpr float3 mistDark = {0.012f, 0.006f, 0.030f};
constexpr float3 mistLight = {0.090f, 0.040f, 0.170f};
constexpr float3 shimmerColour = {0.70f, 0.45f, 1.10f};

} // namespace

Inputs::Inputs(const FragmentArguments& arguments)
    : resolution{std::max(argumentValue<float2>(arguments.bytes(0)).x, 1.f),
                 std::max(argumentValue<float2>(arguments.bytes(0)).y, 1.f)},
      time(argumentValue<float>(arguments.bytes(1))), logo(arguments.texture(0)), noise(arguments.texture(1))
{
}

float4 vertexShader(unsigned vertexID, const VertexArguments& arguments)
{
    return AudioWaveform::vertexShader(vertexID, arguments);
}

float4 shade(float4 position, const Inputs& inputs)
{
    const float2 size = inputs.resolution;
    const float side = std::min(size.x, size.y);
    // Square coordinates centred on the picture, 1 across its shorter side.
    const float2 p = {(position.x - 0.5f * size.x) / side, (position.y - 0.5f * size.y) / side};

    // Wraps with fract: one cycle takes 1 / 0.013, about 77 seconds.
    const float drift = fract(inputs.time * 0.013f);
    const float mist = 0.65f * noiseAt(inputs.noise, {p.x * 0.7f + drift, p.y * 0.7f}) +
                       0.35f * noiseAt(inputs.noise, {p.x * 1.9f - 2 * drift, p.y * 1.9f + drift});
    // Squaring darkens the middle: a mist of 0.5 lies only 0.25 of the way to mistLight.
    float3 colour = mix(mistDark, mistLight, mist * mist);

    // The logo fills 60% of the shorter side.
    const float2 logoCoordinate = {p.x / 0.6f + 0.5f, p.y / 0.6f + 0.5f};
    if (inputs.logo && logoCoordinate.x >= 0 && logoCoordinate.x <= 1 && logoCoordinate.y >= 0 && logoCoordinate.y <= 1) {
        const float4 logo = inputs.logo->sample(logoCoordinate);
        const float grain = noiseAt(inputs.noise, {logoCoordinate.x * 3 + drift * 5, logoCoordinate.y * 3});
        // Half-covered pixels, the logo's edge, glitter as the grain passes.
        const float edge = logo.w * (1 - logo.w) * 4;
        colour = mix(colour, logo.xyz(), logo.w) + shimmerColour * (edge * grain * grain);
    }
    return makeFloat4(colour, 1);
}

void fragmentShader(const FragmentArguments& arguments, int y, int x0, int x1, float4* colours)
{
    shadePixels<Inputs, &shade>(arguments, y, x0, x1, colours);
}

} // namespace TesselShaders::About
