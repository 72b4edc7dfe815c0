#pragma once

#include <string_view>

namespace Lintel {

// The name of the library's resource bundle folder, beside the executable or in the app's resources.
inline constexpr std::string_view resourceBundleName = "Lintel_Lintel.bundle";

} // namespace Lintel
