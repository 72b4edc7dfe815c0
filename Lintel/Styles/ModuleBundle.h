#pragma once

#include "Foundation/Bundle.h"

#include <memory>

namespace Lintel {

// The library's resource bundle, "Lintel_Lintel.bundle", with its colours and pictures: the first
// found in the main bundle's resources, the resources of the bundle that holds the library's code,
// or the main bundle's folder. Found on first use from any thread, then kept for the life of the
// process; the process stops when none of these holds it.
const std::shared_ptr<Foundation::Bundle>& moduleBundle();

} // namespace Lintel
