#pragma once

#include "Metal/MTLTexture.h"
#include "Metal/ShaderFunctions.h"

// The About surface: the logo in the middle of a slowly drifting violet mist, its edge
// shimmering where the mist passes.
namespace TesselShaders::About {

// The fragment function's inputs: resolution at bytes 0 (two floats, pixels), time at bytes 1
// (float seconds), the logo at texture 0 and the noise at texture 1 (either may be missing: it
// then counts as clear).
struct Inputs {
    explicit Inputs(const Metal::FragmentArguments& arguments);

    Metal::float2 resolution; // at least one pixel each way
    float time;
    const Metal::MTLTexture* logo;
    const Metal::MTLTexture* noise;
};

// "aboutVertexShader": the float2 clip position of the vertex from vertex buffer 0.
Metal::float4 vertexShader(unsigned vertexID, const Metal::VertexArguments& arguments);

// One pixel of the picture, in the target's extended linear space, opaque.
Metal::float4 shade(Metal::float4 position, const Inputs& inputs);

// The fragment function "aboutFragmentShader": shade() over a run of pixels.
void fragmentShader(const Metal::FragmentArguments& arguments, int y, int x0, int x1, Metal::float4* colours);

} // namespace TesselShaders::About
