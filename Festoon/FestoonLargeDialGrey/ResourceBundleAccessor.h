#pragma once

#include "Foundation/Bundle.h"

#include <memory>

namespace Festoon {

// The grey large dial's resource bundle, "Festoon_FestoonLargeDialGrey.bundle", with its 51
// frames. Found on first use from any thread, then kept; the process stops when it is missing.
const std::shared_ptr<Foundation::Bundle>& largeDialGreyBundle();

} // namespace Festoon
