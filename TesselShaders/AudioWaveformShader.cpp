#include "TesselShaders/AudioWaveformShader.h"

namespace TesselShaders::AudioWaveform {

using namespace Metal;

namespace {

// A well-mixed 32-bit hash: the same bits on every machine.
std::uint32_t hash(std::uint32_t value)
{
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

// A number in [0, 1) from the seed, the strand and which property it is for.
float unitHash(std::uint32_t seed, int strand, int property)
{
    return float(hash(seed ^ hash(std::uint32_t(strand * 16 + property) + 0x9e3779b9U)) >> 8) * (1.f / 16777216.f);
}

// The strands' colours run from a rose to a cold blue.
constexpr float3 warmColour = {0.95f, 0.22f, 0.62f};
constexpr float3 coldColour = {0.22f, 0.42f, 1.00f};

// The ground: dark violet, lighter towards the middle.
constexpr float3 groundTop = {0.018f, 0.007f, 0.040f};
constexpr float3 groundBottom = {0.030f, 0.010f, 0.062f};
constexpr float3 groundGlow = {0.050f, 0.018f, 0.095f};

} // namespace

Inputs::Inputs(const FragmentArguments& arguments)
    : Inputs(argumentValue<float2>(arguments.bytes(0)), argumentValue<std::uint32_t>(arguments.bytes(1)),
             argumentValue<float>(arguments.bytes(2)))
{
}

Inputs::Inputs(float2 size, std::uint32_t seed, float time)
    : resolution{std::max(size.x, 1.f), std::max(size.y, 1.f)}
{
    for (int i = 0; i < strandCount; ++i) {
        Strand& strand = strands[std::size_t(i)];
        strand.frequency = 0.8f + 1.6f * unitHash(seed, i, 0);
        // Turns per second, some strands running left, some right; fract keeps long runs precise.
        const float speed = (0.04f + 0.08f * unitHash(seed, i, 1)) * (unitHash(seed, i, 2) < 0.5f ? -1.f : 1.f);
        strand.phase = fract(unitHash(seed, i, 3) + fract(speed * time));
        strand.echo = fract(unitHash(seed, i, 4) - fract(1.3f * speed * time));
        strand.amplitude = 0.08f + 0.14f * unitHash(seed, i, 5);
        strand.colour = mix(warmColour, coldColour, unitHash(seed, i, 6)) * (0.55f + 0.45f * unitHash(seed, i, 7));
    }
}

float4 vertexShader(unsigned vertexID, const VertexArguments& arguments)
{
    const std::span<const std::byte> buffer = arguments.buffer(0);
    const std::size_t offset = std::size_t(vertexID) * sizeof(float2);
    const float2 position = offset < buffer.size() ? argumentValue<float2>(buffer.subspan(offset)) : float2{};
    return {position.x, position.y, 0, 1};
}

namespace {

// The centre of a strand in heights, at u across the width.
[[gnu::always_inline]] inline float centreLine(const Strand& strand, float u, float envelope)
{
    const float wave = fast::sinTurns(strand.frequency * u + strand.phase) +
                       0.3f * fast::sinTurns(2.7f * strand.frequency * u + strand.echo);
    return 0.5f + strand.amplitude * envelope * wave;
}

} // namespace

float strandCentre(const Inputs& inputs, int strand, float x)
{
    const float u = x / inputs.resolution.x;
    return centreLine(inputs.strands[std::size_t(strand)], u, fast::sinTurns(0.5f * u)) * inputs.resolution.y;
}

namespace {

// The picture's pixel, inlined into the fragment function's loop so that the loop vectorises.
[[gnu::always_inline]] inline float4 shadeInline(float4 position, const Inputs& inputs)
{
    const float2 size = inputs.resolution;
    const float u = position.x / size.x;
    const float v = position.y / size.y;
    // Line widths grow with the picture, so every scale shows the same strands.
    const float scale = size.y * (1.f / 300.f);
    const float core = 1.3f * scale;
    const float halo = 22.f * scale;

    const float dx = u - 0.5f;
    const float dy = v - 0.5f;
    float3 colour = mix(groundTop, groundBottom, v) + groundGlow * (1.f / (1.f + 9.f * (dx * dx + 2.5f * dy * dy)));

    const float envelope = fast::sinTurns(0.5f * u);
    // Unrolled, so that the loop over pixels is the innermost one and vectorises.
#pragma GCC unroll 8
    for (const Strand& strand : inputs.strands) {
        const float distance = (v - centreLine(strand, u, envelope)) * size.y;
        const float d2 = distance * distance;
        const float glow = core * core / (core * core + d2) + 0.06f * halo * halo / (halo * halo + d2);
        colour += strand.colour * glow;
    }
    return makeFloat4(colour, 1);
}

} // namespace

float4 shade(float4 position, const Inputs& inputs) { return shadeInline(position, inputs); }

void fragmentShader(const FragmentArguments& arguments, int y, int x0, int x1, float4* colours)
{
    shadePixels<Inputs, &shadeInline>(arguments, y, x0, x1, colours);
}

} // namespace TesselShaders::AudioWaveform
