#pragma once

#include "Foundation/Bundle.h"

#include <optional>
#include <string>
#include <string_view>

namespace Lintel {

// Text entries of a bundle's Info.plist: each gives the entry when it is present and is text, and
// nothing otherwise (a number, or a bundle without an Info.plist).
std::optional<std::string> infoString(const Foundation::Bundle& bundle, std::string_view forKey);
std::optional<std::string> teamIdentifierPrefix(const Foundation::Bundle& bundle); // "TeamIdentifierPrefix"
std::optional<std::string> displayName(const Foundation::Bundle& bundle);          // "CFBundleDisplayName"
std::optional<std::string> name(const Foundation::Bundle& bundle);                 // "CFBundleName"
std::optional<std::string> shortVersionString(const Foundation::Bundle& bundle);   // "CFBundleShortVersionString"
std::optional<std::string> bundleVersion(const Foundation::Bundle& bundle);        // "CFBundleVersion"
// The bundle version, under the name the version line reads it by.
std::optional<std::string> buildVersion(const Foundation::Bundle& bundle);

} // namespace Lintel
