#pragma once

#include "Foundation/Bundle.h"

#include <memory>

namespace Zentrope {

// The bundle that holds the kernel's code, the extension's own, whose resources hold the cycle
// banks. Found once, from any thread; null only for code that no loaded file holds.
const std::shared_ptr<Foundation::Bundle>& kernelBundle();

} // namespace Zentrope
