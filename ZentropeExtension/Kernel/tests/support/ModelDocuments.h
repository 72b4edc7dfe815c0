#pragma once

#include "ZentropeExtension/Kernel/DSPKernel.h"

#include <cstdint>
#include <string>

// A weight document for one distortion model: random weights from a fixed seed, scaled as a
// freshly initialised network's are, under the keys and shapes the engine loads.
std::string makeModelDocument(std::uint32_t seed);

// Two such documents (models A and B), made once per process and kept for its lifetime.
ModelDocument testModelDocument(std::size_t slot);
