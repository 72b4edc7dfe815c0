/*
 * Tests that BufferedInputBus builds a named bus and a PCM buffer matching its format and frame
 * limit. They also check that re-initializing without a format clears every pointer and makes the
 * next allocation throw, and that prepareForPull caps a buffer's byte size at its capacity.
 */
#include "ZentropeExtension/Kernel/BufferedInputBus.h"

#include "AudioToolbox/OSStatusError.h"

#include <gtest/gtest.h>

using namespace Zentrope;

using namespace AudioToolbox;

TEST(BufferedInputBus, makesANamedBusAndABufferOfItsFormat)
{
    BufferedInputBus inputBus;
    inputBus.init(AVAudioFormat::standardFormat(48000, 2), "Main");
    inputBus.allocateRenderResources(4096);

    ASSERT_NE(inputBus.bus, nullptr);
    EXPECT_EQ(inputBus.bus->name(), "Main");
    EXPECT_EQ(inputBus.maxFrames, 4096u);
    ASSERT_NE(inputBus.pcmBuffer, nullptr);
    EXPECT_EQ(inputBus.pcmBuffer->frameCapacity(), 4096u);
    EXPECT_EQ(inputBus.pcmBuffer->format()->sampleRate(), 48000);
    EXPECT_EQ(inputBus.bufferList, inputBus.pcmBuffer->audioBufferList());
    EXPECT_EQ(inputBus.mutableBufferList, inputBus.pcmBuffer->mutableAudioBufferList());
    // The standard format is deinterleaved, so two channels give two buffers, one per channel.
    EXPECT_EQ(inputBus.bufferList->mNumberBuffers, 2u);
}

TEST(BufferedInputBus, forgetsThePreviousBufferAtInitAndRefusesToAllocateWithoutAFormat)
{
    BufferedInputBus inputBus;
    inputBus.init(AVAudioFormat::standardFormat(44100, 2), "Main");
    inputBus.allocateRenderResources(512);

    inputBus.init(nullptr, "Main");
    EXPECT_EQ(inputBus.bus, nullptr);
    EXPECT_EQ(inputBus.maxFrames, 0u);
    EXPECT_EQ(inputBus.pcmBuffer, nullptr);
    EXPECT_EQ(inputBus.bufferList, nullptr);
    EXPECT_EQ(inputBus.mutableBufferList, nullptr);

    // After the failed allocation the buffer list is still null, so no half-built buffer is left
    // behind.
    EXPECT_THROW(inputBus.allocateRenderResources(512), OSStatusError);
    EXPECT_EQ(inputBus.mutableBufferList, nullptr);
}

TEST(BufferedInputBus, preparesNoMoreFramesThanItHolds)
{
    BufferedInputBus inputBus;
    inputBus.init(AVAudioFormat::standardFormat(44100, 1), "Main");
    inputBus.allocateRenderResources(256);

    inputBus.prepareForPull(100);
    EXPECT_EQ(inputBus.mutableBufferList->mBuffers[0].mDataByteSize, 100 * sizeof(float));
    // The request of 1,000 frames is clamped to the 256 the buffer holds: 256 × 4 bytes = 1,024
    // bytes rather than 4,000.
    inputBus.prepareForPull(1000);
    EXPECT_EQ(inputBus.mutableBufferList->mBuffers[0].mDataByteSize, 256 * sizeof(float));
}
