/*
 * Tests how DefaultLabelFormatter turns values into text with a given number of decimals and reads
 * typed text back, and how LabelNameFormatter maps indexed values to their names and back.
 */
#include "Festoon/FestoonDialsCore/DefaultLabelFormatter.h"
#include "Festoon/FestoonDialsCore/LabelNameFormatter.h"
#include "Festoon/FestoonCore/tests/support/ParameterFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace Festoon {
namespace {

using namespace AudioToolbox;
using testing::makeParameter;

// Cents are shown divided by 100 (250 becomes 2.5, -600 becomes -6), while decibels are unscaled.
// Decimals of -1 behave like 0, so 3.7 becomes "4".
TEST(DefaultLabelFormatter, formatsWithItsDecimalsInTheSavedScale)
{
    const auto decibels = makeParameter(kAudioUnitParameterUnit_Decibels, -60, 0, -5);
    const auto cents = makeParameter(kAudioUnitParameterUnit_AbsoluteCents, -600, 600, 0);
    struct Case {
        const AudioParameter& parameter;
        int decimals;
        float value;
        const char* text;
    };
    const Case cases[] = {
        {*decibels, 1, -5, "-5.0"}, {*decibels, 0, 12.4f, "12"},  {*decibels, 2, 0.125f, "0.12"},
        {*cents, 1, 250, "2.5"},    {*cents, 0, -600, "-6"},      {*decibels, -1, 3.7f, "4"},
        // Values that round to zero show no minus sign; -5 cents is -0.0499999 in single precision.
        {*cents, 1, -5, "0.0"},     {*decibels, 0, -0.4f, "0"},   {*decibels, 2, -0.0f, "0.00"},
        {*cents, 1, -6, "-0.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultLabelFormatter(c.parameter, c.decimals).format(c.value), c.text) << c.value;
}

// Typed text is not scaled back: "3" reads as 3 even for cents. The whole text must be a number,
// so a trailing space, letters or empty text give no value.
TEST(DefaultLabelFormatter, readsTheWholeTextUnscaled)
{
    const DefaultLabelFormatter formatter(*makeParameter(kAudioUnitParameterUnit_AbsoluteCents, -600, 600, 0), 1);
    EXPECT_EQ(formatter.value("3"), 3.0f);
    EXPECT_EQ(formatter.value("-2.5"), -2.5f);
    EXPECT_EQ(formatter.value("3 "), std::nullopt);
    EXPECT_EQ(formatter.value("abc"), std::nullopt);
    EXPECT_EQ(formatter.value(""), std::nullopt);
}

// Values round to the nearest index with halves away from zero, so 0.5 names index 1. Out-of-range
// indices and NaN give empty text. Names read back in any letter case, but only as whole names. A
// parameter without names formats as empty text and reads nothing.
TEST(LabelNameFormatter, namesRoundedIndicesAndReadsNamesInAnyCase)
{
    const LabelNameFormatter waveforms(
        *makeParameter(kAudioUnitParameterUnit_Indexed, 0, 2, 0, "Waveform1", AudioParameter::ValueIncrement::linear(),
                       std::vector<std::string>{"Sawtooth", "Square", "Triangle"}));
    EXPECT_EQ(waveforms.format(1.6f), "Triangle");
    EXPECT_EQ(waveforms.format(0.5f), "Square") << "halves away from zero";
    EXPECT_EQ(waveforms.format(-0.4f), "Sawtooth");
    EXPECT_EQ(waveforms.format(7), "");
    EXPECT_EQ(waveforms.format(std::numeric_limits<float>::quiet_NaN()), "");
    EXPECT_EQ(waveforms.value("SQUARE"), 1.0f);
    EXPECT_EQ(waveforms.value("triangle"), 2.0f);
    EXPECT_EQ(waveforms.value("saw"), std::nullopt);

    const LabelNameFormatter unnamed(*makeParameter(kAudioUnitParameterUnit_Indexed, 0, 2, 0));
    EXPECT_EQ(unnamed.format(1), "");
    EXPECT_EQ(unnamed.value("1"), std::nullopt);
}

} // namespace
} // namespace Festoon
