#pragma once

#include <string>

namespace AppKit {

// Where the display tests must run (ZENTROPE_REQUIRE_DISPLAY=1, as scripts/test.sh sets), a test
// that finds no display fails with `reason`; elsewhere it goes on to skip.
void noteMissingDisplay(const std::string& reason);

} // namespace AppKit
