#pragma once

#include "Foundation/Bundle.h"

#include <memory>

namespace TesselShaders {

// Marks the module's code: the loaded file that holds it tells where the module's resource
// bundle may lie.
class BundleFinder {};

// The module's resource bundle "TesselShaders_TesselShaders.bundle" with its shader library and
// textures, found once in the first of: the main bundle's resources, the resources of the bundle
// holding the module's code, the main bundle's own folder. Without one the process stops with
// "unable to find bundle named TesselShaders_TesselShaders". Its library's functions are made
// known to the device with it. Main thread.
const std::shared_ptr<Foundation::Bundle>& moduleBundle();

} // namespace TesselShaders
