/*
 * Tests a formatter over the range 0.01 to 0.2 that shows a value as its rounded share of the
 * range in hundredths, and reads back only text that is wholly a number.
 */
#include "ZentropeExtension/Editor/TriggerSensitivityFormatter.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Zentrope;

namespace {

const TriggerSensitivityFormatter sense(0.01f, 0.2f);

TEST(TriggerSensitivityFormatter, showsTheValueAsHundredthsOfTheRangeWithoutDecimals)
{
    EXPECT_EQ(sense.format(0.01f), "0");
    // (0.015 − 0.01) / 0.19 = 2.63 hundredths, which rounds to "3".
    EXPECT_EQ(sense.format(0.015f), "3");
    EXPECT_EQ(sense.format(0.105f), "50");
    EXPECT_EQ(sense.format(0.2f), "100");
}

TEST(TriggerSensitivityFormatter, readsOnlyAWholeDecimalNumberAsHundredthsOfTheRange)
{
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"50", 0.105f},   {"0", 0.01f},       {"100", 0.2f},      {"2.5e1", 0.0575f}, {"-10", -0.009f},
        {"", std::nullopt}, {" 50", std::nullopt}, {"\t50", std::nullopt}, {"50 ", std::nullopt},
        {"50%", std::nullopt}, {"abc", std::nullopt}, {"5,5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<float> value = sense.value(c.text);
        // Stops the case on a mismatch, so the dereference below runs only when both hold a value.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_NEAR(*value, *c.value, 1e-6f);
        }
    }
}

} // namespace
