/*
 * Checks the render block that renderBlock builds around an AUProcessHelper. RecordingKernel
 * stands in for the kernel and logs every parameter set and every processed slice. RenderHarness
 * owns the input bus, the host's output list, a recording pull block and the event list it
 * rebuilds on each render call. Tests call RenderHarness::render with planned events, then compare
 * the kernel's log, the recorded pulls and the output samples with what the render path must
 * produce. Slicing cases share one harness and clear the log between them, while status cases
 * build a fresh harness each, so one case's arrangement cannot leak into the next.
 */
#include "ZentropeExtension/Kernel/RenderBlock.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace Zentrope;

using namespace AudioToolbox;

namespace {

// Stands in for DSPKernel: logs each slice (frames and offset into the buffers) and each
// parameter it is given, and copies input to output so every frame's path can be checked.
struct RecordingKernel {
    // The render path reads this as its frame limit, and a call for more frames is refused with
    // kAudioUnitErr_TooManyFramesToProcess, as the status cases check at 512 and at a lowered 256.
    AUAudioFrameCount maximumFramesToRender() const noexcept { return frameLimit; }

    // markDirty false appends " clean" to the entry, and no expected log has it, so the render
    // path must apply event values with markDirty true.
    void setParameter(AUParameterAddress address, AUValue value, bool markDirty) noexcept
    {
        log.push_back("set " + std::to_string(address) + " = " + std::to_string(value) + (markDirty ? "" : " clean"));
    }

    void process(const float* const* inputs, std::uint32_t inputCount, float* const* outputs, std::uint32_t outputCount,
                 AUAudioFrameCount frameCount) noexcept
    {
        // Offsets are counted in floats from the bus's first input channel and the first host
        // output buffer, so "process 412 at 100" means the slice began 100 frames into both; "
        // from N" appears only when input and output start at different frames.
        const auto inputOffset = inputs[0] - inputBase;
        const auto outputOffset = outputs[0] - outputBase;
        log.push_back("process " + std::to_string(frameCount) + " at " + std::to_string(outputOffset)
                      + (inputOffset == outputOffset ? "" : " from " + std::to_string(inputOffset)));
        // Kept so a test can check how many channels the path handed over, e.g. {2, 1} when the
        // host's output list holds one buffer.
        channelCounts = {inputCount, outputCount};
        // Copying the shared channels makes each output frame carry the pulled input value it was
        // rendered from.
        for (std::uint32_t channel = 0; channel < std::min(inputCount, outputCount); ++channel) {
            std::copy_n(inputs[channel], frameCount, outputs[channel]);
        }
    }

    AUAudioFrameCount frameLimit = 512;
    const float* inputBase = nullptr;
    const float* outputBase = nullptr;
    std::vector<std::string> log;
    std::array<std::uint32_t, 2> channelCounts{};
};

// One event for RenderHarness::render, where time is an absolute sample time measured against
// bufferStart, and address and value default to 0 for MIDI or value-less events.
struct PlannedEvent {
    AUEventSampleTime time;
    AURenderEventType type;
    AUParameterAddress address = 0;
    AUValue value = 0;
};

// Sample time of the first frame of every rendered buffer, given to the block through the harness
// timestamp; event times are written as offsets from it.
constexpr AUEventSampleTime bufferStart = 1000;

// A stereo helper allocated for 512 frames, a host output list of two 512-frame buffers, and a
// pull block that writes frame indices (plus 1000 per channel) into the input.
struct RenderHarness {
    RenderHarness()
    {
        inputBus.init(AVAudioFormat::standardFormat(44100, 2), "Main");
        // 512 frames is the most any pull here can fill, matching the host output buffers and the
        // kernel's default limit.
        inputBus.allocateRenderResources(512);
        helper.setChannelCounts(2, 2);
        // Taken from the bus's own buffer list so process can report a slice's input offset even
        // after a pull hook has repointed the working list.
        kernel.inputBase = static_cast<const float*>(inputBus.bufferList->mBuffers[0].mData);
        kernel.outputBase = outputSamples[0].data();
        for (std::uint32_t channel = 0; channel < 2; ++channel) {
            // Each host buffer is one mono channel of 512 floats, pre-filled with -1 so any frame
            // the kernel never wrote stays visible.
            output.get()->mBuffers[channel] = {1, 512 * sizeof(float), outputSamples[channel].data()};
        }
        pull = [this](AudioUnitRenderActionFlags* flags, const AudioTimeStamp* timestamp, AUAudioFrameCount frameCount,
                      std::int64_t bus, AudioBufferList* input) {
            pulls.push_back({*flags, timestamp, frameCount, bus, input->mNumberBuffers});
            for (std::uint32_t channel = 0; channel < input->mNumberBuffers; ++channel) {
                auto* samples = static_cast<float*>(input->mBuffers[channel].mData);
                for (AUAudioFrameCount frame = 0; frame < frameCount; ++frame) {
                    // Frame 5 of channel 1 becomes 1005, so an output value tells both the channel
                    // and the frame it came from; the values restart at 0 on each pull.
                    samples[frame] = static_cast<float>(frame + 1000 * channel);
                }
            }
            // A hook runs after the fill and may rewrite the list the path passed in, to act like
            // a host that returns its own buffers or fewer channels.
            return pullHook ? pullHook(*input) : noErr;
        };
    }

    // Copying is deleted because the pull lambda captures this, and the helper and block refer to
    // the kernel and bus members.
    RenderHarness(const RenderHarness&) = delete;

    OSStatus render(AUAudioFrameCount frameCount, const std::vector<PlannedEvent>& planned = {},
                    const AURenderPullInputBlock* pullBlock = nullptr)
    {
        // The events live in this member so their next pointers stay valid for the whole call, and
        // reassigning drops the previous call's list.
        events.assign(planned.size(), AURenderEvent{});
        for (std::size_t index = 0; index < planned.size(); ++index) {
            AUParameterEvent& event = events[index].parameter;
            // Links the events in planned order, and the last one ends the list with nullptr.
            event.next = index + 1 < planned.size() ? &events[index + 1] : nullptr;
            event.eventSampleTime = planned[index].time;
            event.eventType = planned[index].type;
            // Ramps get a 64-frame duration, yet the slicing case expects only the ramp's end
            // value to be set, at its start time.
            event.rampDurationSampleFrames = planned[index].type == AURenderEventParameterRamp ? 64 : 0;
            event.parameterAddress = planned[index].address;
            event.value = planned[index].value;
        }
        // All bits are set so a test can tell whether the path forwards the host's flags to its
        // pull; the pull test expects 0 instead.
        AudioUnitRenderActionFlags hostFlags = 0xFF;
        // Passes nullptr for an empty event list and falls back to the harness pull when no other
        // block is given, so a caller wanting no pull must pass a pointer to an empty block.
        return block(&hostFlags, &timestamp, frameCount, 0, outputList, events.empty() ? nullptr : events.data(),
                     pullBlock ? pullBlock : &pull);
    }

    // Snapshot of one call to the harness pull; bufferCount is recorded before any hook changes
    // the list.
    struct Pull {
        AudioUnitRenderActionFlags flags;
        const AudioTimeStamp* timestamp;
        AUAudioFrameCount frameCount;
        std::int64_t bus;
        std::uint32_t bufferCount;
    };

    // Declaration order matters: kernel and inputBus are built before helper, which refers to
    // both, and helper before block, which is made from it.
    RecordingKernel kernel;
    BufferedInputBus inputBus;
    AUProcessHelper<RecordingKernel> helper{kernel, inputBus};
    AUInternalRenderBlock block = renderBlock(helper);
    std::array<std::vector<float>, 2> outputSamples{std::vector<float>(512, -1.0f), std::vector<float>(512, -1.0f)};
    AudioBufferListStorage output{2};
    AudioBufferList* outputList = output.get();
    // Only the sample time is set, to bufferStart, and the pull test checks that the path passes
    // this very object's address on.
    AudioTimeStamp timestamp{static_cast<double>(bufferStart)};
    std::vector<AURenderEvent> events;
    AURenderPullInputBlock pull;
    // Empty by default; tests set it to alter the input list after the normal fill.
    std::function<OSStatus(AudioBufferList&)> pullHook;
    std::vector<Pull> pulls;
};

// name labels the trace, and log is the kernel's whole expected log for one render call.
struct SlicingCase {
    const char* name;
    AUAudioFrameCount frameCount;
    std::vector<PlannedEvent> events;
    std::vector<std::string> log;
};

} // namespace

TEST(RenderPath, slicesTheBufferAtEachEventsSampleTime)
{
    RenderHarness path;
    // For two events at bufferStart + 100 the path processes frames 0 to 99, applies both events
    // in list order, then processes the other 412 from frame 100. Events at or before the start
    // are applied before the first slice, events past the end after the last slice, and a call of
    // zero frames logs nothing, not even its event.
    const SlicingCase cases[] = {
        {"no events", 512, {}, {"process 512 at 0"}},
        {"two events at one time",
         512,
         {{bufferStart + 100, AURenderEventParameter, 9, -12}, {bufferStart + 100, AURenderEventParameter, 3, 50}},
         {"process 100 at 0", "set 9 = -12.000000", "set 3 = 50.000000", "process 412 at 100"}},
        {"an event before the buffer", 512, {{bufferStart - 10, AURenderEventParameter, 1, 2}},
         {"set 1 = 2.000000", "process 512 at 0"}},
        {"an event at the buffer's start", 512, {{bufferStart, AURenderEventParameter, 1, 2}},
         {"set 1 = 2.000000", "process 512 at 0"}},
        {"an event beyond the buffer's end", 512, {{bufferStart + 600, AURenderEventParameter, 1, 2}},
         {"process 512 at 0", "set 1 = 2.000000"}},
        {"an event on the last frame", 512, {{bufferStart + 511, AURenderEventParameter, 1, 2}},
         {"process 511 at 0", "set 1 = 2.000000", "process 1 at 511"}},
        {"a ramp sets its end value at its time",
         512,
         {{bufferStart + 50, AURenderEventParameterRamp, 8, -6}, {bufferStart + 100, AURenderEventParameter, 9, -3}},
         {"process 50 at 0", "set 8 = -6.000000", "process 50 at 50", "set 9 = -3.000000", "process 412 at 100"}},
        {"a MIDI event does nothing",
         512,
         {{bufferStart + 50, AURenderEventMIDI}, {bufferStart + 100, AURenderEventParameter, 9, -3}},
         {"process 50 at 0", "process 50 at 50", "set 9 = -3.000000", "process 412 at 100"}},
        {"no frames", 0, {{bufferStart, AURenderEventParameter, 1, 2}}, {}},
    };
    for (const SlicingCase& slicing : cases) {
        SCOPED_TRACE(slicing.name);
        // Cases share one harness, so only the log is cleared; the output buffers carry over,
        // which these cases never check.
        path.kernel.log.clear();
        EXPECT_EQ(path.render(slicing.frameCount, slicing.events), noErr);
        EXPECT_EQ(path.kernel.log, slicing.log);
    }
}

TEST(RenderPath, rendersEveryFrameOnceFromTheInputPulledForIt)
{
    RenderHarness path;
    // Events at frames 3 and 200 cut the buffer into three slices, so a slice reading input from
    // the wrong offset would break the frame-index match.
    ASSERT_EQ(path.render(512, {{bufferStart + 3, AURenderEventParameter}, {bufferStart + 200, AURenderEventParameter}}), noErr);
    for (std::uint32_t channel = 0; channel < 2; ++channel) {
        for (std::size_t frame = 0; frame < 512; ++frame) {
            ASSERT_EQ(path.outputSamples[channel][frame], static_cast<float>(frame + 1000 * channel))
                << "channel " << channel << ", frame " << frame;
        }
    }
}

TEST(RenderPath, pullsWithItsOwnZeroFlagsTheHostsTimestampAndInputBusZero)
{
    RenderHarness path;
    ASSERT_EQ(path.render(256), noErr);
    ASSERT_EQ(path.pulls.size(), 1u);
    // The host passed 0xFF, so 0 shows that the path pulls with flags of its own.
    EXPECT_EQ(path.pulls[0].flags, 0u);
    // Compared by address: the host's timestamp object itself is passed on.
    EXPECT_EQ(path.pulls[0].timestamp, &path.timestamp);
    EXPECT_EQ(path.pulls[0].frameCount, 256u);
    EXPECT_EQ(path.pulls[0].bus, 0);
}

TEST(RenderPath, restoresTheInputBuffersBeforeEachPull)
{
    RenderHarness path;
    std::vector<float> hostOwnInput(512, 7.0f);
    // Repoints the first input buffer at host memory and drops the count to one, as a host may
    // return its own buffers.
    path.pullHook = [&](AudioBufferList& input) {
        input.mNumberBuffers = 1;
        input.mBuffers[0].mData = hostOwnInput.data();
        input.mBuffers[0].mDataByteSize = 100 * sizeof(float);
        return noErr;
    };
    ASSERT_EQ(path.render(100), noErr);
    // Output frame 0 reads 7, so the kernel reads from whatever the pull left in the list, not
    // from the bus's buffer.
    EXPECT_EQ(path.outputSamples[0][0], 7.0f) << "the host may hand its own buffer back";

    path.pullHook = nullptr;
    ASSERT_EQ(path.render(300), noErr);
    // After a normal pull, the list the path pulls into must again hold two mono buffers on the
    // bus's own memory, sized for this call's 300 frames.
    const AudioBufferList* input = path.inputBus.mutableBufferList;
    ASSERT_EQ(input->mNumberBuffers, 2u);
    for (std::uint32_t channel = 0; channel < 2; ++channel) {
        EXPECT_EQ(input->mBuffers[channel].mData, path.inputBus.bufferList->mBuffers[channel].mData);
        EXPECT_EQ(input->mBuffers[channel].mDataByteSize, 300 * sizeof(float));
        EXPECT_EQ(input->mBuffers[channel].mNumberChannels, 1u);
    }
}

TEST(RenderPath, handsTheKernelOnlyTheChannelsTheHostsListsHold)
{
    RenderHarness path;
    // With one host output buffer, the kernel gets two inputs and one output.
    path.outputList->mNumberBuffers = 1;
    ASSERT_EQ(path.render(64), noErr);
    EXPECT_EQ(path.kernel.channelCounts, (std::array<std::uint32_t, 2>{2, 1}));

    path.outputList->mNumberBuffers = 2;
    // A pull that leaves one input buffer gives the kernel one input and two outputs.
    path.pullHook = [](AudioBufferList& input) {
        input.mNumberBuffers = 1;
        return noErr;
    };
    ASSERT_EQ(path.render(64), noErr);
    EXPECT_EQ(path.kernel.channelCounts, (std::array<std::uint32_t, 2>{1, 2}));

    // The helper is mono on both sides while the host lists hold two buffers each, and the kernel
    // still gets one and one.
    path.helper.setChannelCounts(1, 1);
    path.pullHook = nullptr;
    ASSERT_EQ(path.render(64), noErr);
    EXPECT_EQ(path.kernel.channelCounts, (std::array<std::uint32_t, 2>{1, 1})) << "nor more than the bus formats have";
}

TEST(RenderPath, refusesCallsItCannotRenderAndRendersNothingForThem)
{
    // An empty block, passed by pointer so render uses it instead of the harness pull, standing
    // for a host with no input connection.
    const AURenderPullInputBlock noBlock;
    const AURenderPullInputBlock failingPull = [](AudioUnitRenderActionFlags*, const AudioTimeStamp*, AUAudioFrameCount,
                                                  std::int64_t, AudioBufferList*) { return OSStatus{-50}; };
    struct StatusCase {
        const char* name;
        std::function<void(RenderHarness&)> arrange;
        AUAudioFrameCount frameCount;
        const AURenderPullInputBlock* pullBlock;
        OSStatus status;
        bool pulled;
    };
    // pulled counts only calls to the harness's own pull, so it is false whenever another block is
    // passed. Output-list cases expect true because those checks come after the pull, while the
    // frame limit is checked before it.
    const StatusCase cases[] = {
        {"as many frames as the limit", nullptr, 512, nullptr, noErr, true},
        {"one frame beyond the limit", nullptr, 513, nullptr, kAudioUnitErr_TooManyFramesToProcess, false},
        {"a limit lowered by the kernel", [](RenderHarness& path) { path.kernel.frameLimit = 256; }, 257, nullptr,
         kAudioUnitErr_TooManyFramesToProcess, false},
        {"no pull block", nullptr, 64, &noBlock, kAudioUnitErr_NoConnection, false},
        {"a failing pull", nullptr, 64, &failingPull, -50, false},
        {"no output list", [](RenderHarness& path) { path.outputList = nullptr; }, 64, nullptr,
         kAudioUnitErr_InvalidProperty, true},
        {"an empty output list", [](RenderHarness& path) { path.outputList->mNumberBuffers = 0; }, 64, nullptr,
         kAudioUnitErr_InvalidProperty, true},
        {"a null first output buffer", [](RenderHarness& path) { path.outputList->mBuffers[0].mData = nullptr; }, 64,
         nullptr, kAudioUnitErr_InvalidProperty, true},
        {"a null second output buffer", [](RenderHarness& path) { path.outputList->mBuffers[1].mData = nullptr; }, 64,
         nullptr, kAudioUnitErr_InvalidProperty, true},
        {"a short output buffer", [](RenderHarness& path) { path.outputList->mBuffers[1].mDataByteSize = 63 * 4; }, 64,
         nullptr, kAudioUnitErr_InvalidProperty, true},
        {"a pull that leaves a null input buffer",
         [](RenderHarness& path) {
             path.pullHook = [](AudioBufferList& input) {
                 input.mBuffers[1].mData = nullptr;
                 return noErr;
             };
         },
         64, nullptr, kAudioUnitErr_InvalidProperty, true},
    };
    for (const StatusCase& statusCase : cases) {
        SCOPED_TRACE(statusCase.name);
        RenderHarness path;
        if (statusCase.arrange) {
            statusCase.arrange(path);
        }

        // Every case carries an event at bufferStart, so a rendered call logs exactly one set and
        // one process.
        EXPECT_EQ(path.render(statusCase.frameCount, {{bufferStart, AURenderEventParameter, 1, 1}}, statusCase.pullBlock),
                  statusCase.status);
        EXPECT_EQ(!path.pulls.empty(), statusCase.pulled);
        const bool rendered = statusCase.status == noErr;
        // A refused call must leave the log empty, with its event not applied either.
        EXPECT_EQ(path.kernel.log.size(), rendered ? 2u : 0u) << "neither an event nor a slice when refused";
    }
}
