/*
 * Checks the exact name of the library's bundle of resources.
 */
#include "Lintel/Styles/ResourceBundle.h"

#include <gtest/gtest.h>

TEST(LintelResourceBundle, IsNamedAfterPackageAndModule)
{
    EXPECT_EQ(Lintel::resourceBundleName, "Lintel_Lintel.bundle");
}
