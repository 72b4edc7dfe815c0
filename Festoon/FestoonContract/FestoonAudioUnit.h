#pragma once

#include "Festoon/FestoonContract/EngineParameterState.h"

#include "AudioToolbox/AUAudioUnit.h"

namespace Festoon {

// The audio unit as the settings model sees it: its parameter tree, which the settings build and
// install, one way to hand a value to the engine, and what the engine shares of its parameters.
class FestoonAudioUnit : public AudioToolbox::AUAudioUnit {
public:
    using AUAudioUnit::AUAudioUnit;

    // Hands one value to the engine, as it came in, and throws nothing. Called on whatever thread
    // sets parameters.
    virtual void setParameter(AudioToolbox::AUParameterAddress address, AudioToolbox::AUValue value) noexcept = 0;

    // The engine's own record of its parameters, for an editor to poll and answer the tree's value
    // queries from while the unit lives; null (the default) for an engine that shares none, whose
    // editor then only builds the tree and pushes values.
    virtual EngineParameterState* engineParameterState() noexcept { return nullptr; }
};

} // namespace Festoon
