#include "ZentropeExtension/Kernel/tests/support/KernelFactory.h"

#include "ZentropeExtension/Kernel/tests/support/ModelDocuments.h"
#include "ZentropeExtension/Kernel/tests/support/KernelInternals.h"

#include <array>
#include <string>

namespace Zentrope {

void applyParameterRanges(DSPKernel& kernel)
{
    struct Range {
        ParameterAddress address;
        float minimum;
        float maximum;
    };
    static constexpr std::array<Range, parameterCount> ranges{{
        {ParameterAddress::oscillatorOneWaveform, 0.0f, 2.0f},
        {ParameterAddress::oscillatorOneOctave, -3.0f, 3.0f},
        {ParameterAddress::oscillatorOnePitch, -600.0f, 600.0f},
        {ParameterAddress::oscillatorOneGlide, 0.0f, 100.0f},
        {ParameterAddress::oscillatorTwoWaveform, 0.0f, 2.0f},
        {ParameterAddress::oscillatorTwoOctave, -3.0f, 3.0f},
        {ParameterAddress::oscillatorTwoPitch, -600.0f, 600.0f},
        {ParameterAddress::oscillatorTwoGlide, 0.0f, 100.0f},
        {ParameterAddress::oscillatorOneLevel, -60.0f, 0.0f},
        {ParameterAddress::oscillatorTwoLevel, -60.0f, 0.0f},
        {ParameterAddress::dryLevel, -60.0f, 0.0f},
        {ParameterAddress::distortion, 0.0f, 2.0f},
        {ParameterAddress::triggerSensitivity, 0.01f, 0.2f},
        {ParameterAddress::perChannelPitch, 0.0f, 1.0f},
        {ParameterAddress::pitchEnvelopeAmount, -24.0f, 24.0f},
        {ParameterAddress::pitchEnvelopeAttack, 0.0f, 200.0f},
    }};
    static_assert(listsEveryAddressInOrder(ranges));
    for (const Range& range : ranges)
        kernel.setParameterRange(range.address, range.minimum, range.maximum);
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
    for (auto& playing : internals(*kernel).oscillators)
        for (CycleBankOscillator& oscillator : playing)
            oscillator.setRandomState(seed++);
    kernel->adoptLoadedBanks();
    return kernel;
}

} // namespace Zentrope
