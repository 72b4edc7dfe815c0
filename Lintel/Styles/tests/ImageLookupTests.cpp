/*
 * Tests imageFor, which picks from a state-keyed table an entry whose bits all lie within the
 * state and which shares the most non-default bits with it, gives ties to the entry stored first,
 * and falls back to key 1 when nothing fits. Also checks that the table keeps insertion order and
 * overwrites entries in place.
 */
#include "Lintel/Styles/StateImageTable.h"
#include "StateImages.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

using test::nameOf;
using test::tableOfKeys;

struct LookupCase {
    const char* name;
    std::vector<std::int64_t> keys;
    std::int64_t state;
    const char* expected; // the key whose image is found, or "none"
};

class ImageLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(ImageLookup, picksTheMostSpecificEntryWithinTheState)
{
    const LookupCase& row = GetParam();
    EXPECT_EQ(nameOf(imageFor(StyledControlState(row.state), tableOfKeys(row.keys))), row.expected);
}

// Key 0 lies within every state, so it beats the default key when present; key 256 + 8 is refused
// for state 9 because 256 lies outside it, even though no style names that bit.
INSTANTIATE_TEST_SUITE_P(Table, ImageLookup,
    ::testing::Values(
        LookupCase{"exactKeyWins", {1, 32, 8}, 8, "8"},
        // Both 8 and 32 score one; the default bit scores nothing, so default never wins. Ties go
        // to the entry stored first, whatever its value.
        LookupCase{"pressedOnTiesGoToTheFirstStoredNeverDefault", {1, 32, 8}, 41, "32"},
        LookupCase{"tiesFollowTheStoringOrderNotTheValues", {1, 8, 32}, 41, "8"},
        LookupCase{"pressedSelectedSegmentTakesTheSelectedImage", {1, 4, 8}, 13, "4"},
        LookupCase{"combinedKeyOutscoresItsParts", {1, 40, 32, 8}, 41, "40"},
        LookupCase{"focusedFindsFocus", {1, 16, 144, 128}, 17, "16"},
        LookupCase{"focusedInvalidFindsTheCombinedEntry", {1, 16, 144, 128}, 145, "144"},
        LookupCase{"invalidFindsInvalid", {1, 16, 144, 128}, 129, "128"},
        LookupCase{"emptyTableFindsNothing", {}, 41, "none"},
        LookupCase{"emptyStateFindsKeyZero", {0, 1, 8}, 0, "0"},
        LookupCase{"emptyStateFallsBackToDefault", {1, 8}, 0, "1"},
        LookupCase{"emptyStateWithoutDefaultFindsNothing", {8}, 0, "none"},
        LookupCase{"disabledWithoutDefaultBitFallsBackToDefault", {1, 8}, 2, "1"},
        LookupCase{"noCandidateAndNoDefaultFindsNothing", {8, 32}, 3, "none"},
        LookupCase{"keyZeroIsACandidateOfAnyState", {0, 8}, 3, "0"},
        LookupCase{"unnamedBitsStillLimitTheCandidates", {1, 256 + 8}, 9, "1"}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(StateImageTable, keepsEachStateWhereItWasFirstStored)
{
    StateImageTable table{{StyledControlState(32), test::namedImage("on")}, {StyledControlState(8), test::namedImage("down")}};
    // Reassigning 32 replaces its image but keeps it ahead of 8, so state 41, where 32 and 8 tie,
    // finds "on again".
    table[StyledControlState(32)] = test::namedImage("on again");
    table[StyledControlState(1)] = test::namedImage("default");
    std::vector<std::string> order;
    for (const auto& [state, image] : table)
        order.push_back(std::to_string(state.rawValue) + " " + nameOf(image));
    EXPECT_EQ(order, (std::vector<std::string>{"32 on again", "8 down", "1 default"}));
    EXPECT_EQ(nameOf(imageFor(StyledControlState(41), table)), "on again");
}

} // namespace
} // namespace Lintel
