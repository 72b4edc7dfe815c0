#pragma once

#include "Foundation/PropertyListValue.h"

#include <optional>
#include <string_view>

namespace Foundation {

// Reads an XML property list (the format of Info.plist files): <plist> around one value made of
// <dict> with <key>s, <array>, <string>, <integer>, <real>, <true/> and <false/>. Anything else,
// or malformed XML, gives nothing.
std::optional<PropertyListValue> readPropertyList(std::string_view xml);

} // namespace Foundation
