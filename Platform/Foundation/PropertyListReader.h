#pragma once

#include "Foundation/PropertyListValue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

// The largest property list read.
constexpr std::size_t maximumPropertyListSize = 1 << 20;

// Reads an XML property list (the format of Info.plist files): <plist> around one value made of
// <dict> with <key>s, <array>, <string>, <integer>, <real>, <true/> and <false/>. Anything else,
// malformed XML, a document larger than maximumPropertyListSize, one that declares an entity or
// nests its elements deeper than XMLParser::maximumDepth gives nothing, and says why in
// `refusal` when given ("it nests elements deeper than 64").
std::optional<PropertyListValue> readPropertyList(std::string_view xml, std::string* refusal = nullptr);

} // namespace Foundation
