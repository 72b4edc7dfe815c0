/*
 * Builds one input bus and one output bus and a voice engine that renders through a process
 * helper, which pulls input into a buffered input bus, and loads the engine's cycle banks from
 * files in a bundle. The constructor creates the busses, binds the helper to the engine and the
 * input bus, and installs the two model documents embedded as binary data. allocateRenderResources
 * must run before any render: it sizes the input buffer and the engine for the frame limit,
 * initializes the engine at the output rate and then reloads the cycle banks. Reset and
 * deallocation go to the engine before the base class.
 */
#include "ZentropeExtension/Kernel/ZentropeAudioUnit.h"

#include "ZentropeExtension/Kernel/KernelBundle.h"
#include "ZentropeExtension/Kernel/RenderBlock.h"

#include "BinaryData.h"
#include "Foundation/SystemLog.h"

#include "AudioToolbox/AVAudioFormat.h"

namespace Zentrope {

using namespace AudioToolbox;

namespace {

// Used only for the busses the constructor makes, until the host sets other formats.
constexpr double defaultSampleRate = 44100.0;
constexpr AVAudioChannelCount defaultChannelCount = 2;

} // namespace

ZentropeAudioUnit::ZentropeAudioUnit(const AudioComponentDescription& componentDescription,
                                     AudioComponentInstantiationOptions options)
    : FestoonAudioUnit(componentDescription, options),
      cycleBankBundle(kernelBundle())
{
    const auto inputBus = AUAudioUnitBus::make(AVAudioFormat::standardFormat(defaultSampleRate, defaultChannelCount));
    inputs = AUAudioUnitBusArray::make(*this, AUAudioUnitBusType::input, {inputBus});
    outputBus = AUAudioUnitBus::make(AVAudioFormat::standardFormat(defaultSampleRate, defaultChannelCount));
    outputs = AUAudioUnitBusArray::make(*this, AUAudioUnitBusType::output, {outputBus});
    // Emplaced in the body rather than the initializer list, so the engine and input bus it is
    // given are already constructed.
    processHelper.emplace(voiceKernel, mainInputBus);
    // The unit's frame limit starts as whatever the engine reports, so the two agree before the
    // host changes it.
    setMaximumFramesToRender(voiceKernel.maximumFramesToRender());
    voiceKernel.setModelDocuments({BinaryData::model7_json, BinaryData::model7_jsonSize},
                              {BinaryData::model2_json, BinaryData::model2_jsonSize});
}

void ZentropeAudioUnit::allocateRenderResources()
{
    // Index 0 on each side is the only bus the constructor created.
    const std::shared_ptr<AVAudioFormat> inFormat = (*inputBusses())[0]->format();
    const std::shared_ptr<AVAudioFormat> outFormat = (*outputBusses())[0]->format();
    // Re-creating the bus here drops the previous pull buffer, so a format the host set since the
    // last allocation takes effect.
    mainInputBus.init(inFormat, "Main");
    // Every buffer is sized for this limit, and the render block checks against it, so it stays
    // fixed until the next allocation.
    const AUAudioFrameCount frameLimit = maximumFramesToRender();
    voiceKernel.setMaximumFramesToRender(frameLimit);
    mainInputBus.allocateRenderResources(frameLimit);
    // Only the output rate reaches the engine; the input format supplies just its channel count
    // below.
    voiceKernel.initialize(outFormat->sampleRate());
    processHelper->setChannelCounts(inFormat->channelCount(), outFormat->channelCount());
    // The banks load after the engine is initialized, and they are read again at every allocation.
    loadCycleBanks();
    FestoonAudioUnit::allocateRenderResources();
}

void ZentropeAudioUnit::deallocateRenderResources()
{
    // Engine first, then the base class, the reverse of allocation's order.
    voiceKernel.releaseResources();
    FestoonAudioUnit::deallocateRenderResources();
}

void ZentropeAudioUnit::reset()
{
    voiceKernel.reset();
    FestoonAudioUnit::reset();
}

AUInternalRenderBlock ZentropeAudioUnit::internalRenderBlock()
{
    return Zentrope::renderBlock(*processHelper);
}

void ZentropeAudioUnit::setParameter(AUParameterAddress address, AUValue value) noexcept
{
    voiceKernel.setParameter(address, value, false);
}

void ZentropeAudioUnit::loadCycleBanks()
{
    for (std::size_t waveform = 0; waveform < DSPKernel::waveformCount; ++waveform) {
        const char* name = waveformNames[waveform];
        // A null bundle gives no path, so it is handled exactly like a file missing from the
        // bundle.
        const auto path = cycleBankBundle ? cycleBankBundle->pathForResource(name, "bin") : std::nullopt;
        if (!path) {
            Foundation::systemLog("ZentropeAudioUnit: missing %@.bin in extension bundle", {name});
            continue;
        }
        // The same file feeds both channels' banks, index 0 and index 1, so left and right start
        // from identical banks.
        const bool leftLoaded = voiceKernel.sourceBank(waveform, 0).loadFile(path->string());
        const bool rightLoaded = voiceKernel.sourceBank(waveform, 1).loadFile(path->string());
        // A failed load is logged and the loop moves on to the next waveform instead of stopping.
        if (!leftLoaded || !rightLoaded) {
            Foundation::systemLog("ZentropeAudioUnit: failed to load %@.bin", {name});
        }
    }
    // Called once after every waveform has been tried, including those that failed or were
    // missing.
    voiceKernel.adoptLoadedBanks();
}

} // namespace Zentrope
