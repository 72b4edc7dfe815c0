/*
 * Death tests for fatalError: it prints "Fatal error: message: file F, line N" and ends the
 * process, and with no file given it cites the caller's source file.
 */
#include "Foundation/FatalError.h"

#include <gtest/gtest.h>

TEST(FatalErrorDeathTest, namesTheMessageFileAndLineThenStops)
{
    EXPECT_DEATH(Foundation::fatalError("unable to find bundle named Example", "FestoonCore/resource_bundle_accessor", 42),
                 "^Fatal error: unable to find bundle named Example: file FestoonCore/resource_bundle_accessor, line 42\n");
}

TEST(FatalErrorDeathTest, citesTheCallersOwnSourceFileByDefault)
{
    // Any line number is accepted here; only the caller's file name is checked.
    EXPECT_DEATH(Foundation::fatalError("unreachable"), "Fatal error: unreachable: file .*FatalErrorTests.cpp, line [0-9]+");
}
