#pragma once

#include "ZentropeExtension/Kernel/AUProcessHelper.h"
#include "ZentropeExtension/Kernel/BufferedInputBus.h"
#include "ZentropeExtension/Kernel/DSPKernel.h"

#include "Festoon/FestoonContract/FestoonAudioUnit.h"
#include "Foundation/Bundle.h"

#include "AudioToolbox/AUAudioUnitBus.h"
#include "AudioToolbox/AUAudioUnitBusArray.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Zentrope {

// The plug-in's audio unit: one stereo input and one stereo output bus at 44.1 kHz until the host
// sets other formats, the voice engine rendered through the event-slicing render block, and the
// values the editor sets handed straight to the engine. The editor's settings model installs the
// parameter tree, and polls the engine's shared block for host changes.
//
// Threads: the host configures, allocates, resets and deallocates on its own threads, never while
// a render call runs; the render block runs on the render thread; setParameter runs on the main
// thread while rendering goes on.
class ZentropeAudioUnit : public Festoon::FestoonAudioUnit {
public:
    // The cycle banks' names, by waveform index: "<name>.bin" in the extension's resources.
    static constexpr const char* waveformNames[DSPKernel::waveformCount] = {"sawtooth", "square", "triangle"};

    // Throws what the base or a bus creation throws.
    ZentropeAudioUnit(const AudioToolbox::AudioComponentDescription& componentDescription,
                      AudioToolbox::AudioComponentInstantiationOptions options);

    std::shared_ptr<AudioToolbox::AUAudioUnitBusArray> inputBusses() override { return inputs; }
    std::shared_ptr<AudioToolbox::AUAudioUnitBusArray> outputBusses() override { return outputs; }

    // Any number of input channels to any number of output channels.
    std::vector<int> channelCapabilities() const override { return {-1, -2}; }

    // The engine's bypass: input copied to output unchanged. Any thread, also while rendering.
    bool shouldBypassEffect() const override { return voiceKernel.bypass(); }
    void setShouldBypassEffect(bool bypass) override { voiceKernel.setBypass(bypass); }

    // Prepares to render at the output bus's rate with the present frame limit, which then holds
    // until deallocation (a limit set meanwhile waits for the next allocation): pull buffer, engine,
    // weight documents, then the cycle banks. Throws OSStatusError when a bus format cannot be
    // rendered.
    void allocateRenderResources() override;
    void deallocateRenderResources() override;

    // Clears the engine's signal state; parameters stay.
    void reset() override;

    // The render block over the unit's engine, valid while the unit lives.
    AudioToolbox::AUInternalRenderBlock internalRenderBlock() override;

    // An editor edit: the engine takes the value without flagging it as a host change. Main thread.
    void setParameter(AudioToolbox::AUParameterAddress address, AudioToolbox::AUValue value) noexcept override;

    // The engine's shared block, as the editor polls it.
    std::optional<Festoon::EngineParameterState> engineParameterState() noexcept override
    {
        return Festoon::EngineParameterState{voiceKernel.sharedState.paramValues, &voiceKernel.sharedState.dirtyMask};
    }

    // The values the engine last applied and the host changes the editor has not taken yet; the
    // editor polls it. Any thread, by the block's own atomics.
    DSPSharedState& sharedState() noexcept { return voiceKernel.sharedState; }

    // The engine itself.
    DSPKernel& kernel() noexcept { return voiceKernel; }

    // Reads the three cycle banks into both channels' source banks and plays the selected
    // waveforms; a missing or unreadable file is logged and leaves its waveform silent. Called at
    // each allocation.
    void loadCycleBanks();

    // The bundle the cycle banks are read from: the one holding this code unless a test sets
    // another (null: none, so every bank is missing).
    const std::shared_ptr<Foundation::Bundle>& extensionBundle() const noexcept { return cycleBankBundle; }
    void setExtensionBundle(std::shared_ptr<Foundation::Bundle> bundle) { cycleBankBundle = std::move(bundle); }

private:
    DSPKernel voiceKernel;
    std::optional<AUProcessHelper<DSPKernel>> processHelper;
    BufferedInputBus mainInputBus;
    std::shared_ptr<AudioToolbox::AUAudioUnitBus> outputBus;
    std::shared_ptr<AudioToolbox::AUAudioUnitBusArray> inputs;
    std::shared_ptr<AudioToolbox::AUAudioUnitBusArray> outputs;
    std::shared_ptr<Foundation::Bundle> cycleBankBundle;
};

} // namespace Zentrope
