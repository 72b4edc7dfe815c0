#pragma once

namespace TesselShaders {

// Makes the module's shader functions known to Metal under the names that its bundle's library
// file gives them, so call it before opening that library. Only the first call does anything.
// Any thread.
void registerShaderFunctions();

} // namespace TesselShaders
