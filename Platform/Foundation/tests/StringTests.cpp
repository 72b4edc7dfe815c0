#include "Foundation/FloatParsing.h"
#include "Foundation/StringCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Foundation {
namespace {

TEST(StringCase, followsTheUnicodeTables)
{
    EXPECT_EQ(uppercased("octave"), "OCTAVE");
    EXPECT_EQ(uppercased("Osc 1 Level"), "OSC 1 LEVEL");
    EXPECT_EQ(uppercased("grüße"), "GRÜßE") << "one character for one";
    EXPECT_EQ(lowercasedForCurrentLocale("SQUARE Wave"), "square wave");
    EXPECT_EQ(lowercasedForCurrentLocale("ÄÖÜ"), "äöü");
    EXPECT_EQ(uppercasedForCurrentLocale("saw äöü"), "SAW ÄÖÜ");
    EXPECT_EQ(uppercased("\xff"), "\xff") << "invalid UTF-8 is left alone";
}

TEST(FloatFromString, readsTheWholeTextInTheCLocale)
{
    struct Case {
        const char* text;
        std::optional<float> expected;
    };
    const Case cases[] = {
        {"1e2", 100.0f},   {"-0.5", -0.5f},     {"0x1p3", 8.0f},      {"3", 3.0f},
        {"12dB", {}},      {" 5", {}},          {"5 ", {}},           {"", {}},
        {"1,5", {}},       {"inf", std::numeric_limits<float>::infinity()}, {"1e40", std::numeric_limits<float>::infinity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(floatFromString(c.text), c.expected);
    }
    const std::optional<float> notANumber = floatFromString("nan");
    ASSERT_TRUE(notANumber);
    EXPECT_TRUE(std::isnan(*notANumber));
}

} // namespace
} // namespace Foundation
