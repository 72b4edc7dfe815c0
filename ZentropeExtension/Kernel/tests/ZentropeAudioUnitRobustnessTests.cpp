/*
 * Stress-tests rendering with the random mix of input a host validator sends, at four sample
 * rates, asserting that every output sample is finite, not subnormal and within a fixed bound.
 * ValidatorRun draws buffer sizes, input segments, event lists, frame-limit, bypass and reset
 * choices from one mt19937 seeded from the rate. All draws come in a fixed order, so the traced
 * seed reproduces a failing run exactly as long as that order stays the same. The test fills the
 * whole input before rendering and then calls renderNext once per planned size, checking only the
 * frames each call wrote.
 */
#include "ZentropeExtension/Kernel/ZentropeAudioUnit.h"
#include "ZentropeExtension/Kernel/tests/support/UnitFactory.h"
#include "ZentropeExtension/Kernel/tests/support/UnitRenderHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

using namespace Zentrope;

using namespace AudioToolbox;

namespace {

// What a host validator throws at a unit: buffer sizes that change from call to call, events of
// every address (and a few beyond) with wild values, at times before, inside and after the
// buffer, bypass toggles, resets, a frame limit changed while allocated, and noise, tones,
// impulses and silence as input.
class ValidatorRun {
public:
    ValidatorRun(double rate, std::uint32_t seed) : sampleRateUnderTest(rate), generator(seed) {}

    // Ten percent of calls take an extreme size, half of those 1 frame and half 1024; the rest are
    // uniform over 1 to 1024.
    std::vector<AUAudioFrameCount> bufferSizes(std::size_t calls)
    {
        std::uniform_int_distribution<AUAudioFrameCount> size(1, 1024);
        std::vector<AUAudioFrameCount> sizes(calls);
        for (AUAudioFrameCount& frames : sizes) {
            frames = percent() < 10 ? (percent() < 50 ? 1 : 1024) : size(generator);
        }
        return sizes;
    }

    void fillInput(StereoBuffer& input, std::size_t offset, AUAudioFrameCount frames)
    {
        // Kind 0 is noise, 1 a loud tone, 2 a tone near silence, 3 a single impulse at the
        // segment's first frame, and 4 silence.
        const int kind = std::uniform_int_distribution<int>(0, 4)(generator);
        const double frequency = std::uniform_real_distribution<double>(30.0, 4000.0)(generator);
        std::uniform_real_distribution<float> sample(-1.0f, 1.0f);
        for (std::size_t i = offset; i < offset + frames; ++i) {
            // The phase uses the absolute frame index, so a tone stays continuous from where the
            // whole buffer starts.
            const auto tone = static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRateUnderTest));
            switch (kind) {
            case 0: input.left[i] = sample(generator); input.right[i] = sample(generator); break;
            case 1: input.left[i] = input.right[i] = 0.8f * tone; break;
            case 2: input.left[i] = input.right[i] = 0.002f * tone; break;
            case 3: input.left[i] = input.right[i] = i == offset ? 1.0f : 0.0f; break;
            default: input.left[i] = input.right[i] = 0.0f; break;
            }
        }
    }

    std::vector<HostEvent> events(AUAudioFrameCount frames)
    {
        std::vector<HostEvent> planned;
        // Offsets run 16 frames before and after the buffer, so some events fall outside the call.
        std::uniform_int_distribution<AUEventSampleTime> offset(-16, static_cast<AUEventSampleTime>(frames) + 16);
        std::uniform_int_distribution<AUParameterAddress> address(0, 17);
        // Each pass adds another event with a 45 percent chance, up to the host's event capacity.
        while (percent() < 45 && planned.size() < UnitRenderHost::maximumEvents) {
            const int kind = percent();
            // About 80 percent are parameter changes, 15 percent ramps and 5 percent MIDI.
            const AURenderEventType type = kind < 80 ? AURenderEventParameter
                                           : kind < 95 ? AURenderEventParameterRamp
                                                       : AURenderEventMIDI;
            // Two percent of events use address 1 << 40, far beyond the 0 to 17 range the others
            // draw from.
            planned.push_back({offset(generator), type, percent() < 2 ? AUParameterAddress{1} << 40 : address(generator),
                               parameterValue()});
        }
        // Sorted by offset because the host expects events in time order; stable so that events
        // sharing an offset keep their drawn order.
        std::stable_sort(planned.begin(), planned.end(),
                         [](const HostEvent& a, const HostEvent& b) { return a.offset < b.offset; });
        return planned;
    }

    int percent() { return std::uniform_int_distribution<int>(0, 99)(generator); }

private:
    float parameterValue()
    {
        constexpr float extremes[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                      -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max(),
                                      -std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                                      -1e30f, 0.0f, 0.5f, 1.5f, 2.0f, 3.0f};
        // Twelve extremes against a draw over 0 to 24 give an extreme 12 times in 25; the other
        // draws are uniform over -700 to 700.
        const int choice = std::uniform_int_distribution<int>(0, 2 * static_cast<int>(std::size(extremes)))(generator);
        if (choice < static_cast<int>(std::size(extremes))) {
            return extremes[choice];
        }
        return std::uniform_real_distribution<float>(-700.0f, 700.0f)(generator);
    }

    double sampleRateUnderTest;
    std::mt19937 generator;
};

class ZentropeAudioUnitRobustness : public testing::TestWithParam<double> {};

} // namespace

TEST_P(ZentropeAudioUnitRobustness, survivesWhatAHostValidatorSendsWithNormalFiniteOutput)
{
    const double rate = GetParam();
    // The seed differs per rate and is traced, so a failure names the run that reproduces it.
    const auto seed = static_cast<std::uint32_t>(rate) ^ 0x5EEDu;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    constexpr std::size_t calls = 64;
    ValidatorRun run(rate, seed);
    const std::vector<AUAudioFrameCount> sizes = run.bufferSizes(calls);
    std::size_t frames = 0;
    for (const AUAudioFrameCount size : sizes) {
        frames += size;
    }
    StereoBuffer input(frames);
    // Each call's input segment starts where the previous call's frames ended.
    for (std::size_t call = 0, offset = 0; call < calls; offset += sizes[call++]) {
        run.fillInput(input, offset, sizes[call]);
    }
    StereoBuffer output(frames);

    const auto unit = makeAllocatedUnit(rate, 1024);
    unit->setParameter(DSPKernel::distortion, 1.0f); // the neural engine plays until an event turns it off
    UnitRenderHost host(*unit, input, output);
    // Dry, both oscillators and the engine's residual at full level, with model A's gain.
    constexpr float bound = 64.0f;
    for (std::size_t call = 0; call < calls; ++call) {
        // At call 32 the limit drops to 1 to 100 frames while allocated; that limit waits for the
        // next allocation, so later calls of up to 1024 frames must still return noErr.
        if (call == calls / 2) {
            unit->setMaximumFramesToRender(static_cast<AUAudioFrameCount>(run.percent() + 1));
        }
        // Bypass toggles and resets each come on about 3 percent of calls, at any point in the
        // run.
        if (run.percent() < 3) {
            unit->setShouldBypassEffect(!unit->shouldBypassEffect());
        }
        if (run.percent() < 3) {
            unit->reset();
        }
        const std::size_t start = host.position();
        const std::vector<HostEvent> events = run.events(sizes[call]);
        ASSERT_EQ(host.renderNext(sizes[call], events), noErr) << "call " << call;
        // Only the frames this call rendered, from its start to the host's new position.
        for (std::size_t i = start; i < host.position(); ++i) {
            for (const float sample : {output.left[i], output.right[i]}) {
                ASSERT_TRUE(std::isfinite(sample)) << "call " << call << " frame " << i - start;
                // Subnormal output counts as a failure just as a non-finite one does.
                ASSERT_NE(std::fpclassify(sample), FP_SUBNORMAL) << "call " << call << " frame " << i - start;
                ASSERT_LE(std::fabs(sample), bound) << "call " << call << " frame " << i - start;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SampleRates, ZentropeAudioUnitRobustness, testing::Values(44100.0, 48000.0, 88200.0, 96000.0),
                         [](const testing::TestParamInfo<double>& info) {
                             // Names such as at44100Hz.
                             return "at" + std::to_string(static_cast<int>(info.param)) + "Hz";
                         });
