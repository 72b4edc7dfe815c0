#pragma once

#include <string_view>

namespace Zentrope {

// The appcast feed that lists the released versions; the container application's updater
// reads the same one.
inline constexpr std::string_view updateFeedAddress = "https://updates.zentrope.example/zentrope/zentrope.xml";

// The maker's home page, opened by the editor's logo.
inline constexpr std::string_view makerHomePageAddress = "https://zentrope.example/";

} // namespace Zentrope
