#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// The numbers (from 1) of the lines of the file that hold the fragment, in order; none when the
// file cannot be read. For a test that checks a message cites the line of the source it comes from.
std::vector<int> linesHolding(const std::string& path, std::string_view fragment);

} // namespace Testing
