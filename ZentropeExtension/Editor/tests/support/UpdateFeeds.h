#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Zentrope {

// An update feed with one release for each item's contents.
std::string feedWithItems(const std::vector<std::string>& items);

// A release's version element.
std::string versionElement(std::string_view version);

// An update feed listing the versions, one release each.
std::string feedListing(std::initializer_list<std::string_view> versions);

} // namespace Zentrope
