#pragma once

#include "Lintel/Styles/tests/support/BuiltApplication.h"

#include <gtest/gtest.h>

namespace Lintel::test {

// A test of styles, which take their colours, fonts and images from the library's bundle inside
// the built application.
template <typename Base = ::testing::Test>
class LibraryStyleTest : public Base {
protected:
    void SetUp() override { useBuiltApplicationAsMainBundle(); }
};

} // namespace Lintel::test
