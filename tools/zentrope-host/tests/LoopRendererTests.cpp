#include "zentrope-host/LoopRenderer.h"
#include "zentrope-host/tests/RecordingUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Zentrope;

// Warming up renders through the unit before playing starts, and leaves no trace: the unit is
// reset and the loop plays from its start.
TEST(LoopRenderer, warmsUpThroughTheUnitThenPlaysTheLoopFromItsStart)
{
    RecordingUnit unit;
    const AudioFile loop = ramp(2, 700, 44100);
    allocateForRendering(unit, 44100, 2, 256);
    LoopedInput input(std::make_unique<AudioInMemory>(loop), 44100);
    LoopRenderer renderer(unit, input, 256);

    renderer.warmUp(1000);
    EXPECT_EQ(unit.kernel.framesProcessed, 1000u);
    EXPECT_EQ(unit.resets, 1);

    std::vector<float> played(2 * 900);
    renderer.render(played.data(), 900);
    for (std::size_t frame = 0; frame < 900; ++frame) {
        ASSERT_EQ(played[2 * frame], loop.channels[0][frame % 700]) << "frame " << frame;
        ASSERT_EQ(played[2 * frame + 1], loop.channels[1][frame % 700]) << "frame " << frame;
    }
    EXPECT_EQ(renderer.failedBlocks(), 0u);
}
