/*
 * Tests for formats and PCM buffers. standardFormat checks the rate and the channel count,
 * AVAudioPCMBuffer::make builds a buffer from a format and a capacity, and AudioBufferListStorage
 * allocates a list with a given buffer count. A buffer exposes its layout through a read-only and
 * a mutable AudioBufferList that share the sample memory.
 */
#include "AudioToolbox/AVAudioFormat.h"
#include "AudioToolbox/AVAudioPCMBuffer.h"
#include "AudioToolbox/AudioBufferList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace AudioToolbox;

TEST(AVAudioFormat, makesStandardFormatsOnlyForAPositiveRateAndSomeChannels)
{
    const auto stereo = AVAudioFormat::standardFormat(44100, 2);
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->sampleRate(), 44100);
    EXPECT_EQ(stereo->channelCount(), 2u);

    // A zero, negative, NaN or infinite rate, or a zero channel count, each make standardFormat
    // return null.
    const std::pair<double, AVAudioChannelCount> refused[] = {
        {0, 2}, {-44100, 2}, {std::nan(""), 2}, {std::numeric_limits<double>::infinity(), 2}, {48000, 0}};
    for (const auto& [sampleRate, channels] : refused) {
        EXPECT_EQ(AVAudioFormat::standardFormat(sampleRate, channels), nullptr) << sampleRate << " Hz, " << channels;
    }
}

TEST(AVAudioPCMBuffer, holdsOneWholeCapacityBufferPerChannelInBothLists)
{
    // Three channels at 512 frames: each channel gets its own buffer of 512 floats, which is 2048
    // bytes.
    const auto buffer = AVAudioPCMBuffer::make(AVAudioFormat::standardFormat(48000, 3), 512);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->frameCapacity(), 512u);

    const AudioBufferList* list = buffer->audioBufferList();
    AudioBufferList* mutableList = buffer->mutableAudioBufferList();
    ASSERT_EQ(list->mNumberBuffers, 3u);
    ASSERT_EQ(mutableList->mNumberBuffers, 3u);
    for (std::uint32_t channel = 0; channel < 3; ++channel) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(list->mBuffers[channel].mNumberChannels, 1u);
        EXPECT_EQ(list->mBuffers[channel].mDataByteSize, 512 * sizeof(float));
        EXPECT_EQ(mutableList->mBuffers[channel].mData, list->mBuffers[channel].mData);
        auto* samples = static_cast<float*>(list->mBuffers[channel].mData);
        // Writing all 512 frames of every channel, then reading frame 511 back, checks that the
        // channel buffers do not overlap.
        for (int frame = 0; frame < 512; ++frame) {
            samples[frame] = static_cast<float>(channel); // every channel owns its whole capacity
        }
    }
    for (std::uint32_t channel = 0; channel < 3; ++channel) {
        EXPECT_EQ(static_cast<const float*>(list->mBuffers[channel].mData)[511], static_cast<float>(channel));
    }

    // Changing the mutable list's entries must leave the read-only list's pointer and size as they
    // were, so the two lists are separate copies of one layout.
    mutableList->mBuffers[1].mData = nullptr;
    mutableList->mBuffers[1].mDataByteSize = 4;
    EXPECT_NE(list->mBuffers[1].mData, nullptr) << "the buffer's own list keeps its layout";
    EXPECT_EQ(list->mBuffers[1].mDataByteSize, 512 * sizeof(float));
}

TEST(AVAudioPCMBuffer, needsAFormat)
{
    EXPECT_EQ(AVAudioPCMBuffer::make(nullptr, 512), nullptr);
}

TEST(AudioBufferListStorage, holdsTheCountAndZeroedBuffers)
{
    // Zero is included to check that an empty list is valid and reports a count of zero.
    for (std::uint32_t count : {0u, 1u, 5u}) {
        AudioBufferListStorage storage(count);
        EXPECT_EQ(storage.get()->mNumberBuffers, count);
        for (std::uint32_t index = 0; index < count; ++index) {
            EXPECT_EQ(storage.get()->mBuffers[index].mData, nullptr);
            EXPECT_EQ(storage.get()->mBuffers[index].mDataByteSize, 0u);
        }
    }
}
