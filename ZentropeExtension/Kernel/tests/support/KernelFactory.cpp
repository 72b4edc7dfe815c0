#include "ZentropeExtension/Kernel/tests/support/KernelFactory.h"

#include "ZentropeExtension/Kernel/tests/support/ModelDocuments.h"

#include <array>
#include <string>
#include <utility>

void applyParameterRanges(DSPKernel& kernel)
{
    static constexpr std::array<std::pair<float, float>, DSPKernel::parameterCount> ranges{{
        {0.0f, 2.0f}, {-3.0f, 3.0f}, {-600.0f, 600.0f}, {0.0f, 100.0f},  // oscillator one
        {0.0f, 2.0f}, {-3.0f, 3.0f}, {-600.0f, 600.0f}, {0.0f, 100.0f},  // oscillator two
        {-60.0f, 0.0f}, {-60.0f, 0.0f}, {-60.0f, 0.0f},                  // levels, dB
        {0.0f, 2.0f}, {0.01f, 0.2f}, {0.0f, 1.0f}, {-24.0f, 24.0f}, {0.0f, 200.0f}}};
    for (std::uint64_t address = 0; address < DSPKernel::parameterCount; ++address)
        kernel.setParameterRange(address, ranges[address].first, ranges[address].second);
}

bool loadShippedBanks(DSPKernel& kernel)
{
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
    applyParameterRanges(*kernel);
    kernel->setMaximumFramesToRender(maximumFrames);
    kernel->setModelDocuments(testModelDocument(0), testModelDocument(1));
    kernel->initialize(sampleRate);
    loadShippedBanks(*kernel);
    if (missingWaveform)
        for (std::size_t channel = 0; channel < DSPKernel::channelCount; ++channel)
            kernel->sourceBank(*missingWaveform, channel).loadFile(std::nullopt);
    std::uint32_t seed = 0x2545F491u;
    for (auto& playing : kernel->oscillators)
        for (CycleBankOscillator& oscillator : playing)
            oscillator.setRandomState(seed++);
    kernel->adoptLoadedBanks();
    return kernel;
}
