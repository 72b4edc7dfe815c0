/*
 * Checks how a raw integer becomes a StyledControlState: its description, its component states,
 * its specificity, its list of specific states, and its equality and hashing. Bits 1 through 128
 * are named. Higher bits change equality but nothing else checked here.
 */
#include "Lintel/Styles/StyledControlState.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Lintel {
namespace {

// The description lists the names of the set bits in ascending order. Components always start with
// the default state, even for 0. Specificity counts the named bits other than default.
struct StateCase {
    std::int64_t raw;
    const char* description;
    std::vector<std::int64_t> components;
    int specificity;
};

class StyledControlStateOfRawValue : public testing::TestWithParam<StateCase> {};

TEST_P(StyledControlStateOfRawValue, isDescribedAndScoredByItsNamedBits)
{
    const StateCase& row = GetParam();
    const StyledControlState state(row.raw);

    EXPECT_EQ(state.description(), row.description);
    std::vector<std::int64_t> components;
    for (StyledControlState component : state.components())
        components.push_back(component.rawValue);
    EXPECT_EQ(components, row.components);
    EXPECT_EQ(state.specificity(), row.specificity);
}

// For example, 41 is 1 + 8 + 32, so its components are {1, 8, 32} and its specificity is 2; 256
// sets only an unnamed bit and reads like 0.
INSTANTIATE_TEST_SUITE_P(Table, StyledControlStateOfRawValue,
    testing::Values(
        StateCase{0, "", {1}, 0},
        StateCase{1, "default", {1}, 0},
        StateCase{8, "highlighted", {1, 8}, 1},
        StateCase{41, "default, highlighted, on", {1, 8, 32}, 2},
        StateCase{67, "default, disabled, mixed", {1, 2, 64}, 2},
        StateCase{145, "default, focused, invalid", {1, 16, 128}, 2},
        StateCase{255, "default, disabled, selected, highlighted, focused, on, mixed, invalid",
                  {1, 2, 4, 8, 16, 32, 64, 128}, 7},
        StateCase{256, "", {1}, 0},
        StateCase{256 + 33, "default, on", {1, 32}, 1}),
    [](const testing::TestParamInfo<StateCase>& info) { return "raw" + std::to_string(info.param.raw); });

TEST(StyledControlState, specificStatesAreTheSevenMembersAfterDefaultInAscendingOrder)
{
    std::vector<std::int64_t> raws;
    for (StyledControlState member : StyledControlState::specificStates)
        raws.push_back(member.rawValue);
    EXPECT_EQ(raws, (std::vector<std::int64_t>{2, 4, 8, 16, 32, 64, 128}));
}

// 33 and 545 differ only in bit 512, so they compare unequal yet hash the same; 65 hashes
// differently.
TEST(StyledControlState, statesDifferingOnlyInUnnamedBitsAreUnequalButHashAlike)
{
    const StyledControlState plain(33);
    const StyledControlState withHighBit(33 + 512);

    EXPECT_NE(plain, withHighBit);
    EXPECT_EQ(std::hash<StyledControlState>{}(plain), std::hash<StyledControlState>{}(withHighBit));
    EXPECT_NE(std::hash<StyledControlState>{}(plain), std::hash<StyledControlState>{}(StyledControlState(65)));
}

} // namespace
} // namespace Lintel
