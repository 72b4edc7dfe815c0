#pragma once

#include "ZentropeExtension/Kernel/DSPKernel.h"

#include <cstddef>

namespace Zentrope {

// Weight documents for models A (slot 0) and B (slot 1): seeded random weights in the engine's
// layout, made once per process and kept for its lifetime.
ModelDocument testModelDocument(std::size_t slot);

} // namespace Zentrope
