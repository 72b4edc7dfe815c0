/*
 * Fails the running test with the reason only when the environment variable is exactly "1";
 * otherwise it returns quietly.
 */
#include "AppKit/testing/DisplayRequirement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace AppKit {

void noteMissingDisplay(const std::string& reason)
{
    const char* required = std::getenv("ZENTROPE_REQUIRE_DISPLAY");
    if (required != nullptr && std::string_view(required) == "1")
        FAIL() << reason;
}

} // namespace AppKit
