/*
 * Checks the unit's render path end to end: it refuses to render when unallocated, holds a new
 * frame limit until the next allocation, checks the host's output list, and applies host events at
 * their sample. It also covers bypass, a second of automated rendering with no heap allocation,
 * and how smoothly the distortion models switch. RawRender calls renderBlock directly with a
 * hand-built AudioBufferList whose samples all start at the sentinel, so a test can tell which
 * buffers render wrote, and it counts how often the unit pulled input. The other tests drive the
 * unit through UnitRenderHost with StereoBuffer input and output.
 */
#include "ZentropeExtension/Kernel/ZentropeAudioUnit.h"
#include "ZentropeExtension/Kernel/tests/support/UnitFactory.h"
#include "ZentropeExtension/Kernel/tests/support/UnitRenderHost.h"
#include "ZentropeExtension/Kernel/tests/support/KernelInternals.h"

#include "testing/AllocationHook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

using namespace Zentrope;

using namespace AudioToolbox;

namespace {

// Fill value for every output sample before a render; a buffer still entirely at this value was
// never written, since neither the pull fill (0.25) nor the quiet test signals produce it.
constexpr float sentinel = 7.0f;

// One render call with an output list the test lays out: `buffers` buffers of `frames` frames
// (all sentinel), the first `nullBuffer` of them, if given, without data. Records the pulls.
struct RawRender {
    // Storage asks for room for at least one buffer, so the zero-buffer case still gets a list,
    // whose count is then set to 0.
    RawRender(std::uint32_t bufferCount, AUAudioFrameCount frames)
        : storage(std::max<std::uint32_t>(bufferCount, 1)),
          samples(bufferCount, std::vector<float>(frames, sentinel))
    {
        storage.get()->mNumberBuffers = bufferCount;
        for (std::uint32_t index = 0; index < bufferCount; ++index) {
            // Each buffer is mono (one channel) with a byte size of frames times four, pointing at
            // its own sample vector.
            storage.get()->mBuffers[index] = {1, frames * static_cast<std::uint32_t>(sizeof(float)), samples[index].data()};
        }
        // The pull block captures this, so a RawRender must stay where it was built; a copy's pull
        // would still count into and fill through the original.
        pull = [this](AudioUnitRenderActionFlags*, const AudioTimeStamp*, AUAudioFrameCount frameCount, std::int64_t,
                      AudioBufferList* input) {
            ++pulls;
            for (std::uint32_t index = 0; index < input->mNumberBuffers; ++index) {
                // Every input buffer the unit hands over gets 0.25 for the requested frame count,
                // so a successful render writes non-sentinel values.
                std::fill_n(static_cast<float*>(input->mBuffers[index].mData), frameCount, 0.25f);
            }
            return noErr;
        };
    }

    OSStatus operator()(AUAudioUnit& unit, AUAudioFrameCount frames, AudioBufferList* list)
    {
        AudioUnitRenderActionFlags flags = 0;
        const AudioTimeStamp timestamp{};
        // No event list is passed (null head) and output bus 0 is rendered, with zeroed flags and
        // timestamp.
        return unit.renderBlock()(&flags, &timestamp, frames, 0, list, nullptr, &pull);
    }
    // Renders into the list this object built; the three-argument form lets a test pass another
    // list, including null.
    OSStatus operator()(AUAudioUnit& unit, AUAudioFrameCount frames) { return (*this)(unit, frames, storage.get()); }

    bool untouched(std::size_t buffer) const
    {
        // True only if every sample of that buffer still equals the sentinel; an empty buffer
        // counts as untouched.
        return std::all_of(samples[buffer].begin(), samples[buffer].end(), [](float s) { return s == sentinel; });
    }

    AudioBufferListStorage storage;
    std::vector<std::vector<float>> samples;
    AURenderPullInputBlock pull;
    // Number of times the unit called the pull block, across all renders through this object.
    int pulls = 0;
};

} // namespace

TEST(ZentropeAudioUnitRender, refusesBeforeAllocationAndAfterDeallocationTouchingNothing)
{
    const auto unit = makeUnit();
    RawRender render(2, 256);
    // Refused before allocation; the later sum of pulls shows that this refusal never pulled
    // input.
    EXPECT_EQ(render(*unit, 256), kAudioUnitErr_Uninitialized);

    unit->allocateRenderResources();
    EXPECT_EQ(render(*unit, 256), noErr);
    EXPECT_FALSE(render.untouched(0));
    unit->deallocateRenderResources();

    RawRender afterwards(2, 256);
    EXPECT_EQ(afterwards(*unit, 256), kAudioUnitErr_Uninitialized);
    // Only the one allocated render pulled, so neither refused call reached the input.
    EXPECT_EQ(render.pulls + afterwards.pulls, 1);
    EXPECT_TRUE(afterwards.untouched(0) && afterwards.untouched(1));
}

TEST(ZentropeAudioUnitRender, aFrameLimitSetWhileAllocatedWaitsForTheNextAllocation)
{
    const auto unit = makeAllocatedUnit(44100, 256);
    // The unit's property changes at once, but the kernel and its dry buffers keep the 256 frames
    // they were allocated with.
    unit->setMaximumFramesToRender(1024);
    EXPECT_EQ(unit->maximumFramesToRender(), 1024u);
    EXPECT_EQ(unit->kernel().maximumFramesToRender(), 256u);
    EXPECT_EQ(internals(unit->kernel()).dryBuffers[0].size(), 256u);

    RawRender render(2, 1024);
    // 1024 frames is more than the kernel's 256, so the call is refused before any pull and the
    // output is left at the sentinel.
    EXPECT_EQ(render(*unit, 1024), kAudioUnitErr_TooManyFramesToProcess);
    EXPECT_EQ(render.pulls, 0);
    EXPECT_TRUE(render.untouched(0));
    EXPECT_EQ(render(*unit, 256), noErr);

    unit->deallocateRenderResources();
    unit->allocateRenderResources();
    // Only the reallocation hands the new limit of 1024 to the kernel, after which a 1024-frame
    // call renders.
    EXPECT_EQ(unit->kernel().maximumFramesToRender(), 1024u);
    EXPECT_EQ(render(*unit, 1024), noErr);
}

TEST(ZentropeAudioUnitRender, rendersOnlyIntoTheBuffersTheHostReallyGave)
{
    struct ListCase {
        const char* name;
        std::uint32_t buffers;
        int nullBuffer; // -1: none
        bool shortSecondBuffer;
        OSStatus status;
    };
    // Only a list with at least one buffer, no null data in any buffer, and every buffer long
    // enough for the call renders; a buffer beyond the stereo bus is allowed but left alone.
    const ListCase cases[] = {
        {"two buffers", 2, -1, false, noErr},
        {"one buffer for the stereo bus", 1, -1, false, noErr},
        {"three buffers, the third beyond the bus", 3, -1, false, noErr},
        {"no buffers", 0, -1, false, kAudioUnitErr_InvalidProperty},
        {"a null first buffer", 2, 0, false, kAudioUnitErr_InvalidProperty},
        {"a null second buffer", 2, 1, false, kAudioUnitErr_InvalidProperty},
        {"a second buffer shorter than the call", 2, -1, true, kAudioUnitErr_InvalidProperty},
    };
    const auto unit = makeAllocatedUnit(44100, 512);
    for (const ListCase& listCase : cases) {
        SCOPED_TRACE(listCase.name);
        RawRender render(listCase.buffers, 512);
        AudioBufferList* list = render.storage.get();
        if (listCase.nullBuffer >= 0) {
            list->mBuffers[listCase.nullBuffer].mData = nullptr;
        }
        if (listCase.shortSecondBuffer) {
            // 511 frames' worth of bytes against a 512-frame call.
            list->mBuffers[1].mDataByteSize = 511 * sizeof(float);
        }
        EXPECT_EQ(render(*unit, 512), listCase.status);
        for (std::uint32_t buffer = 0; buffer < listCase.buffers; ++buffer) {
            // Render writes at most the first two buffers (the stereo bus) and none at all when it
            // refuses the list.
            const bool written = listCase.status == noErr && buffer < 2;
            EXPECT_EQ(render.untouched(buffer), !written) << "buffer " << buffer;
        }
    }
    RawRender none(0, 512);
    // A null list pointer is refused the same way as an empty list.
    EXPECT_EQ(none(*unit, 512, nullptr), kAudioUnitErr_InvalidProperty);
}

TEST(ZentropeAudioUnitRender, parameterAndRampEventsTakeEffectAtTheirSampleTimeAndMidiIsSkipped)
{
    struct EventCase {
        const char* name;
        AURenderEventType type;
        bool applied;
    };
    const EventCase cases[] = {
        {"parameter", AURenderEventParameter, true},
        {"ramp", AURenderEventParameterRamp, true},
        {"MIDI", AURenderEventMIDI, false},
    };
    constexpr float quiet = 0.001f; // below the trigger, so only the dry signal sounds
    for (const EventCase& eventCase : cases) {
        SCOPED_TRACE(eventCase.name);
        const auto unit = makeAllocatedUnit(44100, 512);
        StereoBuffer input(512);
        std::fill(input.left.begin(), input.left.end(), quiet);
        std::fill(input.right.begin(), input.right.end(), quiet);
        StereoBuffer output(512);
        UnitRenderHost host(*unit, input, output);
        // At frame 256 of the 512, Dry goes to -60 dB by an immediate change or a ramp, or the
        // MIDI event carries the same fields.
        const HostEvent event{256, eventCase.type, DSPKernel::dryLevel, -60.0f};
        ASSERT_EQ(host.renderNext(512, {&event, 1}), noErr);

        // Before the event, Dry sits at its 0 dB default and passes the quiet input through
        // exactly.
        EXPECT_EQ(output.left[255], quiet);
        EXPECT_EQ(output.left[256] < quiet, eventCase.applied);
        // The shared value and the dirty bit for dryLevel are set only by the parameter and ramp
        // events; MIDI leaves 0 dB and a clear mask.
        EXPECT_EQ(unit->sharedState().paramValues[DSPKernel::dryLevel].load(), eventCase.applied ? -60.0f : 0.0f);
        EXPECT_EQ(unit->sharedState().dirtyMask.load(), eventCase.applied ? 1u << DSPKernel::dryLevel : 0u)
            << "a host's change is flagged for the editor";
    }
}

// A host that renders without ever opening the editor: the unit keeps its parameters' ranges by
// itself, so Dry automated to +40 dB plays at its top, 0 dB.
TEST(ZentropeAudioUnitRender, aHostEventBeyondTheRangeIsClampedWithNoEditor)
{
    const auto unit = makeAllocatedUnit(44100, 512);
    constexpr float quiet = 0.001f; // below the trigger, so only the dry signal sounds
    StereoBuffer input(512);
    std::fill(input.left.begin(), input.left.end(), quiet);
    std::fill(input.right.begin(), input.right.end(), quiet);
    StereoBuffer output(512);
    UnitRenderHost host(*unit, input, output);
    // At frame 0, so the clamped value covers the whole buffer.
    const HostEvent event{0, AURenderEventParameter, DSPKernel::dryLevel, 40.0f};
    ASSERT_EQ(host.renderNext(512, {&event, 1}), noErr);

    // Dry clamped to 0 dB with only the dry signal sounding makes the output equal the input
    // exactly.
    EXPECT_EQ(output.left, input.left);
    EXPECT_EQ(output.right, input.right);
    EXPECT_EQ(unit->sharedState().paramValues[DSPKernel::dryLevel].load(), 0.0f) << "what the host reads back";
}

TEST(ZentropeAudioUnitRender, bypassPassesTheInputThroughUnchanged)
{
    const auto unit = makeAllocatedUnit(44100, 512);
    unit->setShouldBypassEffect(true);
    // Noise at 0.8 makes any processing show up in the exact comparison.
    StereoBuffer input = StereoBuffer::noise(0.8f, 512);
    StereoBuffer output(512);
    UnitRenderHost host(*unit, input, output);
    ASSERT_EQ(host.renderNext(512), noErr);
    EXPECT_EQ(output.left, input.left);
    EXPECT_EQ(output.right, input.right);
}

TEST(ZentropeAudioUnitRender, oneSecondWithAutomationRendersSoundAndAllocatesNothing)
{
    constexpr double rate = 44100.0;
    constexpr AUAudioFrameCount block = 512;
    constexpr std::size_t frames = 44100;
    // Rounds up: (44100 + 511) / 512 = 87 calls, the last one for 44100 - 86 * 512 = 68 frames.
    constexpr std::size_t calls = (frames + block - 1) / block;
    // A frame limit of 1024 leaves every 512-frame call within it.
    const auto unit = makeAllocatedUnit(rate, 1024);
    StereoBuffer input = StereoBuffer::tone(200.0, 0.5f, rate, frames);
    StereoBuffer output(frames);
    UnitRenderHost host(*unit, input, output);

    // By call: levels first, then model A, waveform changes, a ramp, model B, MIDI, and off.
    std::array<std::vector<HostEvent>, calls> events;
    events[0] = {{0, AURenderEventParameter, DSPKernel::oscillatorOneLevel, -6},
                 {0, AURenderEventParameter, DSPKernel::oscillatorTwoLevel, -9},
                 {0, AURenderEventParameter, DSPKernel::dryLevel, -3}};
    events[4] = {{100, AURenderEventParameter, DSPKernel::distortion, 1}};
    events[10] = {{0, AURenderEventParameter, DSPKernel::oscillatorOneWaveform, 1},
                  {37, AURenderEventParameter, DSPKernel::oscillatorTwoWaveform, 2}};
    events[14] = {{200, AURenderEventParameterRamp, DSPKernel::oscillatorOnePitch, 50}};
    events[18] = {{17, AURenderEventParameter, DSPKernel::distortion, 2}};
    events[22] = {{5, AURenderEventMIDI}};
    events[26] = {{300, AURenderEventParameter, DSPKernel::distortion, 0}};
    // Statuses go into a preallocated array and are checked after the counter's scope, so gtest's
    // reporting stays outside the counted region.
    std::array<OSStatus, calls> statuses{};

    {
        // Counts heap allocations while it lives; every render, events included, must make none.
        AllocationHook::Counter counter;
        for (std::size_t call = 0; call < calls; ++call) {
            const auto count = static_cast<AUAudioFrameCount>(std::min<std::size_t>(block, frames - host.position()));
            statuses[call] = host.renderNext(count, events[call]);
        }
        EXPECT_EQ(counter.count(), 0u);
    }
    for (std::size_t call = 0; call < calls; ++call) {
        ASSERT_EQ(statuses[call], noErr) << "call " << call;
    }
    double energy = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        ASSERT_TRUE(std::isfinite(output.left[i]) && std::isfinite(output.right[i])) << "frame " << i;
        energy += output.left[i] * output.left[i] + output.right[i] * output.right[i];
    }
    // The RMS over both channels must exceed 0.05, so the automated chain really sounds.
    EXPECT_GT(std::sqrt(energy / (2.0 * frames)), 0.05);
    const DSPKernel& kernel = unit->kernel();
    // The distortion was set to 0 at call 26, and an index of -1 means no model is active.
    EXPECT_EQ(internals(kernel).modelProcessor->activeIndex(), -1) << "the last switch turned the distortion off";
    const auto state = internals(kernel);
    // Waveform values 1 and 2 select banks 1 (square) and 2 (triangle), which the oscillators then
    // play from.
    EXPECT_TRUE(state.oscillators[0][0].samples() == state.sourceBanks[1][0].samples()) << "oscillator one plays square";
    EXPECT_TRUE(state.oscillators[1][0].samples() == state.sourceBanks[2][0].samples()) << "oscillator two plays triangle";
    // The ramp at call 14 has reached its target of 50 by the end.
    EXPECT_EQ(kernel.parameter(DSPKernel::oscillatorOnePitch), 50.0f);
}

// The sharpest bend of the left channel over [first, end): the largest second difference.
float sharpestBend(const StereoBuffer& buffer, std::size_t first, std::size_t end)
{
    // Starts at index 1 or later and stops before end - 1, so both neighbours exist; an empty or
    // too-short range returns 0. Example: samples 0, 1, 0 give |0 - 2 + 0| = 2.
    float sharpest = 0.0f;
    for (std::size_t i = std::max<std::size_t>(first, 1); i + 1 < end; ++i)
        sharpest = std::max(sharpest, std::fabs(buffer.left[i + 1] - 2.0f * buffer.left[i] + buffer.left[i - 1]));
    return sharpest;
}

// One switch case: the distortion value before the switch and after it, 0 for off, 1 for model A
// and 2 for model B.
struct DistortionSwitch {
    const char* name;
    AUValue from;
    AUValue to;
    // A second switch a quarter of the way into the first's fade, as a quick toggle or a knob
    // turned past a setting makes.
    std::optional<AUValue> thenTo = std::nullopt;
};

class ZentropeAudioUnitDistortionSwitch : public testing::TestWithParam<DistortionSwitch> {};

// A switch of the shipped models, on, off or between them, bends the wave where it happens no
// more sharply than the distortion it ends on does anywhere near, played all along; so does a
// second switch inside the first one's fade. The dry mix is
// the input's smooth tone (the oscillators all but silent), so a jump would stand out. A model
// switched on again resumes the state it was left with, so each render plays both models before
// the one it switches from.
TEST_P(ZentropeAudioUnitDistortionSwitch, bendsTheWaveNoMoreSharplyThanTheDistortionItEndsOn)
{
    const DistortionSwitch& row = GetParam();
    constexpr double rate = 44100.0;
    constexpr AUAudioFrameCount block = 256;
    // The switch falls at call 32, frame 8192; the second one at call 34, frame 8704; the run
    // lasts 8192 + 4096 = 12288 frames, 48 calls of 256.
    constexpr std::size_t switchCall = 32;
    constexpr std::size_t switchAt = switchCall * block;
    constexpr std::size_t secondSwitchCall = switchCall + 2;
    constexpr std::size_t secondSwitchAt = secondSwitchCall * block;
    constexpr std::size_t frames = switchAt + 4096;
    const AUValue endsOn = row.thenTo.value_or(row.to);
    const auto unit = makeAllocatedUnit(rate, block);
    // Both oscillators at -60 dB leave the dry tone as almost all of the signal.
    unit->setParameter(DSPKernel::oscillatorOneLevel, -60.0f);
    unit->setParameter(DSPKernel::oscillatorTwoLevel, -60.0f);
    StereoBuffer input = StereoBuffer::tone(110.0, 0.5f, rate, frames);
    // Model A, then B, then `from` until the switch, then `to`, then `thenTo` if given.
    const auto renderWith = [&](AUValue from, AUValue to, std::optional<AUValue> thenTo) {
        // Both runs start from a reset unit, so they differ only in the distortion sequence.
        unit->reset();
        StereoBuffer output(frames);
        UnitRenderHost host(*unit, input, output);
        for (std::size_t call = 0; host.position() < frames; ++call) {
            // Calls 0 to 7 play model A and 8 to 15 model B; from then on each call plays `from`,
            // `to` or `thenTo`.
            const AUValue distortion = call < 8            ? 1
                                       : call < 16         ? 2
                                       : call < switchCall ? from
                                       : call < secondSwitchCall ? to
                                                                 : thenTo.value_or(to);
            // Sent at offset 0 of every call, repeating the current value on calls where nothing
            // changes.
            const HostEvent change{0, AURenderEventParameter, DSPKernel::distortion, distortion};
            EXPECT_EQ(host.renderNext(block, {&change, 1}), noErr);
        }
        return output;
    };
    const StereoBuffer switched = renderWith(row.from, row.to, row.thenTo);
    // Reference run: the same model warm-up, then the final setting from call 16 on, with no
    // switch at all.
    const StereoBuffer alone = renderWith(endsOn, endsOn, std::nullopt);
    // Twice the reference's sharpest bend from one block before the switch to 2048 frames plus one
    // block after it, frames 7936 to 10496.
    const float limit = 2.0f * sharpestBend(alone, switchAt - block, switchAt + 2048 + block);
    // Only the 32 frames around each switch point are judged against that limit.
    EXPECT_LE(sharpestBend(switched, switchAt - 16, switchAt + 16), limit);
    if (row.thenTo) {
        EXPECT_LE(sharpestBend(switched, secondSwitchAt - 16, secondSwitchAt + 16), limit);
    }
}

// Each case takes its name field as its test name.
INSTANTIATE_TEST_SUITE_P(Switches, ZentropeAudioUnitDistortionSwitch,
                         testing::Values(DistortionSwitch{"offToA", 0, 1}, DistortionSwitch{"offToB", 0, 2},
                                         DistortionSwitch{"aToB", 1, 2}, DistortionSwitch{"bToA", 2, 1},
                                         DistortionSwitch{"aToOff", 1, 0}, DistortionSwitch{"bToOff", 2, 0},
                                         DistortionSwitch{"aToOffAndBackToA", 1, 0, 1},
                                         DistortionSwitch{"offToAOnToB", 0, 1, 2}),
                         [](const testing::TestParamInfo<DistortionSwitch>& info) { return std::string(info.param.name); });
