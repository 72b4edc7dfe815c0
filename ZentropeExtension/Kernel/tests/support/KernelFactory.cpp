/*
 * Builds headless kernels for tests in the order the unit uses. `makeKernel` sets the frame limit
 * and both model documents before `initialize`, then loads every waveform's shipped file into each
 * channel's source bank. If `missingWaveform` is given, that waveform's banks are emptied again.
 * Each playing oscillator then gets its own fixed random seed, and only after that are the loaded
 * banks adopted.
 */
#include "ZentropeExtension/Kernel/tests/support/KernelFactory.h"

#include "ZentropeExtension/Kernel/tests/support/ModelDocuments.h"
#include "ZentropeExtension/Kernel/tests/support/KernelInternals.h"

#include <array>
#include <string>

namespace Zentrope {

bool loadShippedBanks(DSPKernel& kernel)
{
    // Index order must match the waveform numbers, since `names[waveform]` picks the file
    // "<dir>/<name>.bin".
    static const std::array<std::string, DSPKernel::waveformCount> names{"sawtooth", "square", "triangle"};
    bool loaded = true;
    for (std::size_t waveform = 0; waveform < DSPKernel::waveformCount; ++waveform)
        for (std::size_t channel = 0; channel < DSPKernel::channelCount; ++channel)
            loaded &= kernel.sourceBank(waveform, channel)
                          .loadFile(std::string(ZENTROPE_CYCLE_BANK_DIR) + "/" + names[waveform] + ".bin");
    return loaded;
}

std::unique_ptr<DSPKernel> makeKernel(double sampleRate, std::uint32_t maximumFrames,
                                      std::optional<std::size_t> missingWaveform)
{
    auto kernel = std::make_unique<DSPKernel>();
    kernel->setMaximumFramesToRender(maximumFrames);
    kernel->setModelDocuments(testModelDocument(0), testModelDocument(1));
    kernel->initialize(sampleRate);
    // The result is ignored here; a file that fails to load leaves whatever that bank then holds.
    loadShippedBanks(*kernel);
    if (missingWaveform)
        for (std::size_t channel = 0; channel < DSPKernel::channelCount; ++channel)
            kernel->sourceBank(*missingWaveform, channel).loadFile(std::nullopt);
    // The seeds count up from one fixed value, so oscillators differ from each other but the same
    // sequence recurs in every kernel made.
    std::uint32_t seed = 0x2545F491u;
    for (auto& playing : internals(*kernel).oscillators)
        for (CycleBankOscillator& oscillator : playing)
            oscillator.setRandomState(seed++);
    kernel->adoptLoadedBanks();
    return kernel;
}

} // namespace Zentrope
