/*
 * Drives the offline renderer with a recording unit, an in-memory ramp as its source and a
 * collector as its sink. Each test allocates the unit for rendering before it builds the renderer,
 * with the same block size for both, then calls render once and checks the status it returns. The
 * unit is expected to hand its input back unchanged, so the collected channels and both level
 * readings are compared with the ramp itself.
 */
#include "zentrope-host/HostError.h"
#include "zentrope-host/OfflineRenderer.h"
#include "zentrope-host/tests/support/RecordingUnit.h"

#include "AudioToolbox/OSStatusError.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <string>
#include <vector>

using namespace Zentrope;

using namespace AudioToolbox;

namespace {

// Keeps what it is given, as a file would.
struct AudioCollector : AudioSink {
    // One growing vector per channel; write appends, so successive blocks join end to end in the
    // order rendered.
    explicit AudioCollector(std::size_t channelCount) : channels(channelCount) {}

    // channelData must hold at least as many pointers as the collector has channels, each with
    // frameCount samples.
    void write(const float* const* channelData, std::size_t frameCount) override
    {
        for (std::size_t channel = 0; channel < channels.size(); ++channel) {
            channels[channel].insert(channels[channel].end(), channelData[channel], channelData[channel] + frameCount);
        }
    }

    std::vector<std::vector<float>> channels;
};

// One rendering case; block is given both to allocateForRendering and to the renderer.
struct BlockCase {
    const char* name;
    std::size_t channels;
    std::size_t frames;
    AUAudioFrameCount block;
    double sampleRate;
};

class OfflineRendering : public testing::TestWithParam<BlockCase> {};

} // namespace

TEST_P(OfflineRendering, givesEveryFrameBackInPlaceAtTheFilesRateAndBlockSize)
{
    const BlockCase& row = GetParam();
    RecordingUnit unit;
    const AudioFile input = ramp(row.channels, row.frames, row.sampleRate);

    allocateForRendering(unit, row.sampleRate, static_cast<std::uint32_t>(row.channels), row.block);
    AudioInMemory source(input);
    AudioCollector output(row.channels);
    OfflineRenderer renderer(unit, source, output, {}, row.block);
    ASSERT_EQ(renderer.render(), noErr);

    // These check the formats and block limit that allocateForRendering left on the unit's busses.
    EXPECT_EQ(unit.inputs->operator[](0)->format()->sampleRate(), row.sampleRate);
    EXPECT_EQ(unit.outputs->operator[](0)->format()->channelCount(), row.channels);
    EXPECT_EQ(unit.maximumFramesToRender(), row.block);
    EXPECT_EQ(renderer.framesRendered(), row.frames);
    EXPECT_EQ(output.channels, input.channels);
    EXPECT_EQ(renderer.inputLevels().peakDecibels, measureLevels(input).peakDecibels);
    EXPECT_EQ(renderer.outputLevels().rmsDecibels, measureLevels(input).rmsDecibels);
}

// Rows cover whole blocks (4096 is 8 × 512), a short last block (5000 is 9 × 512 + 392), 100000
// frames (195 × 512 + 160), a file shorter than one block, blocks that fill 30000 exactly (10 ×
// 3000), and zero frames.
INSTANTIATE_TEST_SUITE_P(Blocks, OfflineRendering,
                         testing::Values(BlockCase{"stereoInWholeBlocks", 2, 4096, 512, 44100},
                                         BlockCase{"stereoWithAShortLastBlock", 2, 5000, 512, 48000},
                                         BlockCase{"monoInOddBlocks", 1, 1001, 100, 22050},
                                         BlockCase{"shorterThanOneBlock", 2, 37, 4096, 96000},
                                         BlockCase{"overManyChunksWithAShortLastOne", 2, 100000, 512, 44100},
                                         BlockCase{"inBlocksThatDoNotDivideAChunk", 1, 30000, 3000, 48000},
                                         BlockCase{"empty", 1, 0, 512, 44100}),
                         [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST(OfflineRenderer, deliversEachChangeAtItsOwnFrameInTheOrderGiven)
{
    RecordingUnit unit;
    const AudioFile input = ramp(2, 2000, 44100);
    allocateForRendering(unit, 44100, 2, 512);
    AudioInMemory source(input);
    AudioCollector output(2);
    // Given out of order: the renderer sorts them by frame, keeps the two at 1000 in the order
    // given, and drops those at 2000 and 90000 because the ramp ends at frame 1999.
    OfflineRenderer renderer(unit, source, output,
                             {{1000, 11, 2}, {0, 10, -20}, {511, 3, 50}, {512, 4, 1}, {1000, 11, 1},
                              {1999, 12, 0.1f}, {2000, 13, 0}, {90000, 14, 5}},
                             512);
    ASSERT_EQ(renderer.render(), noErr);

    const std::vector<std::tuple<AUEventSampleTime, AUParameterAddress, AUValue>> expected = {
        {0, 10, -20}, {511, 3, 50}, {512, 4, 1}, {1000, 11, 2}, {1000, 11, 1}, {1999, 12, 0.1f}};
    std::vector<std::tuple<AUEventSampleTime, AUParameterAddress, AUValue>> delivered;
    for (const auto& change : unit.kernel.changes) {
        delivered.emplace_back(change.sampleTime, change.address, change.value);
    }
    EXPECT_EQ(delivered, expected) << "changes at or after the end are never delivered";
    EXPECT_TRUE(unit.kernel.allMarkedDirty) << "they arrive as host events";
}

TEST(OfflineRenderer, stopsAtTheFirstFailedRenderCall)
{
    RecordingUnit unit;
    const AudioFile input = ramp(2, 3000, 44100);
    allocateForRendering(unit, 44100, 2, 512);
    // Below the block of 512, so the first render call already fails and nothing reaches the sink.
    unit.kernel.frameLimit = 256; // the unit now refuses the host's blocks

    AudioInMemory source(input);
    AudioCollector output(2);
    OfflineRenderer renderer(unit, source, output, {}, 512);
    EXPECT_EQ(renderer.render(), kAudioUnitErr_TooManyFramesToProcess);
    EXPECT_EQ(renderer.framesRendered(), 0u);
    EXPECT_EQ(output.channels[0].size(), 0u);
}

TEST(OfflineRenderer, reportsAFormatTheUnitRefuses)
{
    RecordingUnit unit;
    allocateForRendering(unit, 44100, 2, 512);
    try {
        // A second allocation at another rate while resources are allocated throws a HostError
        // that carries the unit's status.
        allocateForRendering(unit, 48000, 2, 512);
        FAIL() << "formats are fixed while render resources are allocated";
    } catch (const HostError& error) {
        EXPECT_STREQ(error.what(), "the plug-in cannot render 2 channels at 48000 Hz (status -10863)");
    }
}
