#pragma once

#include "Foundation/Bundle.h"

#include <memory>

namespace TesselShaders {

// The module's resource bundle "TesselShaders_TesselShaders.bundle" with its shader library and
// textures, found once in the first of: the main bundle's resources, the resources of the bundle
// holding the module's code, the main bundle's own folder. Without one the process stops with
// "unable to find bundle named TesselShaders_TesselShaders". Any thread.
const std::shared_ptr<Foundation::Bundle>& moduleBundle();

} // namespace TesselShaders
