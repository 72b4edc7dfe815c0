#include "ZentropeExtension/Editor/VersionWeight.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Zentrope;

TEST(VersionWeight, weighsPiecesByTenThousandAHundredThenOne)
{
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::string_view version;
        std::int64_t weight;
    };
    const Case cases[] = {
        {"1.2.3", 10203},
        {"2.0", 20000},
        {"1.10", 11000},
        {"1.100", 20000}, // as heavy as 2.0
        {"1.9.100", 11000},
        {"1.2.3.4", 10207}, // every piece after the second is simply added
        {"1.2.7", 10207},
        {"1.a.3", 10003},
        {"Unknown", 0},
        {"", 0},
        {"1..2", 10200},
        {".5.", 50000},
        {"+2.-1", 19900},
        {"+-1", 0},
        {"--1", 0},
        {"+", 0},
        {" 1.2", 200},
        {"99999999999999999999.1", 100},         // a piece too large to read counts as 0
        {"999999999999999", most},               // 15 digits times 10000 saturates
        {"-999999999999999", least},
        {"922337203685477.99.99999999", most},   // so does the sum
        {"-922337203685477.-99.-99999999", least},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(convertVersionToWeight(c.version), c.weight);
    }
}
