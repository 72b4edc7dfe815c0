// The cycle-bank oscillator on the shipped sawtooth bank: one sample, one frame choice, and the
// four oscillators of the voice engine for one second of audio.
#include "ZentropeExtension/Kernel/CycleBankOscillator.h"
#include "cyclebank/CycleBankSynthesis.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

using namespace Zentrope;

namespace {

constexpr double outputRate = 44100.0;

const CycleBankOscillator& sawtoothBank()
{
    static const CycleBankOscillator bank = [] {
        CycleBankOscillator loaded;
        loaded.load(CycleBankSynthesis::synthesize(CycleBankSynthesis::Waveform::sawtooth).bytes());
        return loaded;
    }();
    return bank;
}

double frequencyOf(double note)
{
    return 440.0 * std::exp2((note - 69.0) / 12.0);
}

CycleBankOscillator playingSawtooth(std::uint32_t randomState)
{
    CycleBankOscillator oscillator;
    oscillator.setRandomState(randomState);
    oscillator.setOutputRate(outputRate);
    oscillator.copyBank(sawtoothBank());
    return oscillator;
}

// One output sample; the frame choices at each period's end are part of the cost.
void CycleBankRender(benchmark::State& state)
{
    const auto note = static_cast<double>(state.range(0));
    const double frequency = frequencyOf(note);
    CycleBankOscillator oscillator = playingSawtooth(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(oscillator.render(note, frequency));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CycleBankRender)->Arg(24)->Arg(60)->Arg(127);

void CycleBankChooseFrame(benchmark::State& state)
{
    const auto note = static_cast<double>(state.range(0));
    const auto period = static_cast<float>(sawtoothBank().fileRate() / frequencyOf(note));
    CycleBankOscillator oscillator = playingSawtooth(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(oscillator.chooseFrame(note, period));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CycleBankChooseFrame)->Arg(24)->Arg(60)->Arg(127);

// The voice engine's four oscillators for one second at 44.1 kHz: the time per iteration in
// milliseconds, divided by 10, is the percentage of one core they take.
void CycleBankFourOscillatorsOneSecond(benchmark::State& state)
{
    const auto note = static_cast<double>(state.range(0));
    const double frequency = frequencyOf(note);
    std::array<CycleBankOscillator, 4> oscillators{playingSawtooth(1), playingSawtooth(2), playingSawtooth(3), playingSawtooth(4)};
    for (auto _ : state) {
        for (int n = 0; n < static_cast<int>(outputRate); ++n)
            for (CycleBankOscillator& oscillator : oscillators)
                benchmark::DoNotOptimize(oscillator.render(note, frequency));
    }
}
BENCHMARK(CycleBankFourOscillatorsOneSecond)->Arg(24)->Arg(60)->Arg(127)->Unit(benchmark::kMillisecond);

} // namespace
