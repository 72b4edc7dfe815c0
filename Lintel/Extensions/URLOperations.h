#pragma once

#include "Foundation/Date.h"
#include "Foundation/URL.h"

#include <optional>
#include <string>

namespace Lintel {

// The URL's path relative to the base ("../b/c"), after resolving "." and ".." in both; names
// compare case-sensitively. Nothing unless both are file URLs.
std::optional<std::string> relativePath(const Foundation::URL& url, const Foundation::URL& base);

// A file URL of relativePath(url, base) (taken from the current folder), or nothing.
std::optional<Foundation::URL> relativeURL(const Foundation::URL& url, const Foundation::URL& base);

// The last path component with every "." + extension in it removed ("a.gz.b.gz" gives "a.b");
// without an extension, every ".".
std::string nameWithoutExtension(const Foundation::URL& url);

// The decoded path without its first character when that is "/".
std::string pathWithoutLeadingSlash(const Foundation::URL& url);

// The modification date of the item at the URL's path. Throws the file manager's
// std::system_error for a missing or unreadable item.
std::optional<Foundation::Date> modificationDate(const Foundation::URL& url);

} // namespace Lintel
