#include "zentrope-host/HostError.h"
#include "zentrope-host/RenderJob.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

using namespace Zentrope;

// A timed change lands on the frame nearest its time, the last at worst, however close to the
// end it comes; at or past the end it is refused with two figures that differ.
TEST(RenderJob, aTimedChangeLandsOnItsNearestFrameAndOneAtOrPastTheEndIsRefusedWithDistinctFigures)
{
    constexpr double rate = 44100;
    constexpr std::size_t frames = 3 * 44100; // 3 s
    const struct {
        double seconds;
        std::variant<AudioToolbox::AUEventSampleTime, std::string> expected;
    } rows[] = {
        {0, 0},
        {1.5, 66150},
        {2.99996, 132298},
        {2.99999, 132299}, // in the last frame's span, nearer the end than the frame
        {3, "--set Dry=-60@t: 3 s is the input's end; its last frame is at 2.99998 s"},
        {3.00001, "--set Dry=-60@t: 3.00001 s is past the input's end, at 3 s"},
        {1e300, "--set Dry=-60@t: 1e+300 s is past the input's end, at 3 s"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        const ParameterSetting setting{"Dry=-60@t", "Dry", "-60", row.seconds};
        if (const auto* sampleTime = std::get_if<AudioToolbox::AUEventSampleTime>(&row.expected)) {
            EXPECT_EQ(changeSampleTime(setting, frames, rate), *sampleTime);
            continue;
        }
        try {
            changeSampleTime(setting, frames, rate);
            ADD_FAILURE() << "taken";
        } catch (const HostError& error) {
            EXPECT_EQ(error.what(), std::get<std::string>(row.expected));
        }
    }
}
