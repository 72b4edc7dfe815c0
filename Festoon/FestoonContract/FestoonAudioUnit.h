#pragma once

#include "Festoon/FestoonContract/EngineParameterState.h"

#include "AudioToolbox/AUAudioUnit.h"

#include <optional>

namespace Festoon {

// The audio unit as the settings model sees it: its parameter tree, which the settings build and
// install, one way to hand a value to the engine, and what the engine shares of its parameters.
class FestoonAudioUnit : public AudioToolbox::AUAudioUnit {
public:
    using AUAudioUnit::AUAudioUnit;

    // Hands one value to the engine, as it came in, and throws nothing. Called on whatever thread
    // sets parameters.
    virtual void setParameter(AudioToolbox::AUParameterAddress address, AudioToolbox::AUValue value) noexcept = 0;

    // The parameter block the engine shares, which lives as long as the unit: the editor polls it
    // for host changes and answers the tree's value queries from it. None (the default) for an
    // engine that shares none, whose editor then only builds the tree and pushes values.
    virtual std::optional<EngineParameterState> engineParameterState() noexcept { return std::nullopt; }
};

} // namespace Festoon
