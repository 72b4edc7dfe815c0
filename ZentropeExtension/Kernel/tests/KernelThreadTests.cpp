#include "ZentropeExtension/Kernel/DSPKernel.h"
#include "ZentropeExtension/Kernel/tests/support/KernelFactory.h"
#include "ZentropeExtension/Kernel/tests/support/TestSignals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <thread>

using namespace Zentrope;

namespace {

TEST(KernelThreads, editorEditsHostEventsAndThePollRunConcurrentlyWithoutLosingValues)
{
    auto kernel = makeKernel(44100.0, 256);
    std::atomic<bool> running{true};
    std::thread render([&] {
        StereoBuffer input = StereoBuffer::noise(0.5f, 256);
        StereoBuffer output(256);
        for (int block = 0; block < 96; ++block) {
            kernel->setParameter(DSPKernel::pitchEnvelopeAmount, static_cast<float>(block % 24), true);
            kernel->process(input.channels(), 2, output.channels(), 2, 256);
        }
        running = false;
    });
    // What the poll takes: the addresses flagged, and the value of each last flagged.
    std::uint32_t flagged = 0;
    float polled = -1.0f;
    const auto takeChanges = [&] {
        for (std::uint32_t mask = kernel->sharedState.dirtyMask.exchange(0); mask != 0; mask &= mask - 1) {
            flagged |= mask & -mask;
            polled = kernel->sharedState.paramValues[static_cast<std::size_t>(std::countr_zero(mask))].load();
        }
    };
    std::thread poll([&] {
        for (; running; std::this_thread::yield())
            takeChanges();
    });
    // Glide, levels (in dB, so negative) and distortion, alternating between two values.
    const auto edited = [](std::uint64_t address, int edit) {
        const auto step = static_cast<float>(edit % 2);
        return address >= DSPKernel::oscillatorOneLevel && address <= DSPKernel::dryLevel ? -step : step;
    };
    constexpr std::uint64_t addresses[] = {3, 8, 9, 10, 11};
    for (int edit = 0; edit < 4000; ++edit)
        for (const std::uint64_t address : addresses)
            kernel->setParameter(address, edited(address, edit), false);
    render.join();
    poll.join();
    takeChanges(); // the editor's next tick
    for (const std::uint64_t address : addresses)
        EXPECT_EQ(kernel->sharedState.paramValues[address].load(), edited(address, 3999)) << address;
    EXPECT_EQ(kernel->parameter(DSPKernel::pitchEnvelopeAmount), 23.0f); // the last block's, 95 % 24
    // Only host events are flagged for the editor, and the poll ends on the last of them: a value
    // is stored before its flag is raised, so no flag is taken with an older value.
    EXPECT_EQ(flagged, 1u << DSPKernel::pitchEnvelopeAmount);
    EXPECT_EQ(polled, 23.0f);
}

} // namespace

// Two threads set a glide's time at once (the editor and the host): the time and the coefficient
// the render thread reads always belong to one setting.
TEST(KernelThreads, aGlidesTimeAndCoefficientChangeTogetherWhenTwoThreadsSetThem)
{
    ParameterSmoother smoother;
    smoother.setSampleRate(44100.0);
    std::atomic<int> setters{2};
    const auto setTimes = [&](float timeMs) {
        for (int edit = 0; edit < 20000; ++edit)
            smoother.setTime(edit % 2 == 0 ? timeMs : timeMs + 1.0f);
        --setters;
    };
    std::thread editor(setTimes, 1.0f);
    std::thread host(setTimes, 500.0f);
    int mismatched = 0;
    while (setters > 0) {
        const ParameterSmoother::Glide glide = smoother.glide.load();
        mismatched += glide.coefficient == ParameterSmoother::coefficientFor(44100.0, glide.timeMs) ? 0 : 1;
    }
    editor.join();
    host.join();
    EXPECT_EQ(mismatched, 0);
}
