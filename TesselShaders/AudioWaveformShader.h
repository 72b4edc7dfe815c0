#pragma once

#include "Metal/ShaderFunctions.h"

#include <array>
#include <cstdint>

// The welcome title's animated background: glowing strands of a waveform that sway over a dark
// violet ground. Each renderer's seed gives its own strands; time moves them.
namespace TesselShaders::AudioWaveform {

inline constexpr int strandCount = 5;

// One strand as a frame draws it: its centre line is
//   y(u) = 1/2 + amplitude * sin(pi u) * (sin 2 pi (frequency u + phase) + 0.3 sin 2 pi (2.7 frequency u + echo))
// in heights of the picture, with u the picture's width from 0 to 1; phase and echo turn with time.
struct Strand {
    float frequency;  // cycles across the width
    float phase;      // turns, in [0, 1)
    float echo;       // the overtone's phase, turns
    float amplitude;  // heights
    Metal::float3 colour; // extended linear sRGB
};

// The fragment function's inputs: resolution at bytes 0 (two floats, pixels), seed at bytes 1
// (uint32), time at bytes 2 (float seconds); and the strands they give.
struct Inputs {
    explicit Inputs(const Metal::FragmentArguments& arguments);
    Inputs(Metal::float2 resolution, std::uint32_t seed, float time);

    Metal::float2 resolution; // at least one pixel each way
    std::array<Strand, strandCount> strands;
};

// The vertex function "audioWaveformVertexShader": the float2 clip position of the vertex from
// vertex buffer 0.
Metal::float4 vertexShader(unsigned vertexID, const Metal::VertexArguments& arguments);

// One pixel of the picture, in extended linear sRGB, opaque.
Metal::float4 shade(Metal::float4 position, const Inputs& inputs);

// The fragment function "audioWaveformFragmentShader": shade() over a run of pixels, compiled
// with it so that the run becomes vector code.
void fragmentShader(const Metal::FragmentArguments& arguments, int y, int x0, int x1, Metal::float4* colours);

// Where strand i crosses the column at x pixels, in pixels from the top.
float strandCentre(const Inputs& inputs, int strand, float x);

} // namespace TesselShaders::AudioWaveform
