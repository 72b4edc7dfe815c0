#pragma once

#include "Foundation/Bundle.h"

#include <gtest/gtest.h>

// Makes the application bundle laid out in the build tree the main bundle, as when the
// application runs installed: its resources hold the library's bundle.
inline void useBuiltApplicationAsMainBundle()
{
    auto application = Foundation::Bundle::open(ZENTROPE_APP_BUNDLE_DIR);
    ASSERT_NE(application, nullptr) << ZENTROPE_APP_BUNDLE_DIR;
    Foundation::Bundle::setMainForTesting(std::move(application));
}
