#pragma once

#include "Foundation/Bundle.h"

#include <memory>

namespace Festoon {

// The kit core's own resource bundle, "Festoon_FestoonCore.bundle": its colours, button
// pictures and fonts. Found on first use from any thread, then kept for the life of the process;
// the process stops when it is missing.
const std::shared_ptr<Foundation::Bundle>& festoonCoreBundle();

} // namespace Festoon
