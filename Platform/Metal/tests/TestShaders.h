#pragma once

#include "Metal/ShaderFunctions.h"

#include <atomic>
#include <vector>

namespace MetalTestShaders {

// Registers the functions below under their names (once per process):
//   vertex "positions": float2 clip positions read from buffer 0, one per vertex;
//   fragment "flat": the float4 colour at bytes 0;
//   fragment "where": (x, y) of the pixel centre in red and green, 1 in blue and alpha;
//   fragment "count": adds 1 to coverage()[y * coverageWidth() + x], (0, 0, 0, 0) as colour.
void registerAll();

// The coverage counters of "count", cleared and sized for a target of width by height.
void resetCoverage(int width, int height);
int coverageAt(int x, int y);

} // namespace MetalTestShaders

#include "Metal/MTLDevice.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace MetalTestShaders {

// Writes a library file listing the test functions into the folder, as its default library.
std::filesystem::path writeTestLibrary(const std::filesystem::path& folder);
// The library of the test functions, as read from such a file.
std::shared_ptr<Metal::MTLLibrary> testLibrary();

// The pipeline of "positions" and the fragment function of the name, into rgba16Float.
std::shared_ptr<Metal::MTLRenderPipelineState> makePipeline(Metal::MTLDevice& device, const char* fragmentName);

// Draws the strip of clip positions into the texture with the fragment function (bytes at
// fragment index 0 when given), clearing it to (0, 0, 0, 0) first; commits and returns the buffer.
std::shared_ptr<Metal::MTLCommandBuffer> drawStrip(Metal::MTLDevice& device, const std::shared_ptr<Metal::MTLTexture>& target,
                                                   const std::vector<Metal::float2>& strip, const char* fragmentName,
                                                   const std::vector<Metal::float4>& fragmentBytes = {});

} // namespace MetalTestShaders
