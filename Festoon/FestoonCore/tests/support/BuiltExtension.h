#pragma once

#include "Foundation/Bundle.h"

#include <gtest/gtest.h>

// Makes the extension bundle laid out in the build tree the main bundle, as when the extension
// runs installed: its resources hold every module bundle the build generates.
inline void useBuiltExtensionAsMainBundle()
{
    auto extension = Foundation::Bundle::open(ZENTROPE_APPEX_BUNDLE_DIR);
    ASSERT_NE(extension, nullptr) << ZENTROPE_APPEX_BUNDLE_DIR;
    Foundation::Bundle::setMainForTesting(std::move(extension));
}

// The same for as long as it exists: a fixture that derives from it has the extension as its main
// bundle before its own members are made.
struct BuiltExtensionAsMainBundle {
    BuiltExtensionAsMainBundle() { useBuiltExtensionAsMainBundle(); }
    ~BuiltExtensionAsMainBundle() { Foundation::Bundle::setMainForTesting(nullptr); }
};
