#pragma once

#include "AudioToolbox/AUAudioUnit.h"

namespace Festoon {

// The audio unit as the settings model sees it: its parameter tree, which the settings build and
// install, and one way to hand a value to the engine.
class FestoonAudioUnit : public AudioToolbox::AUAudioUnit {
public:
    using AUAudioUnit::AUAudioUnit;

    // Hands one value to the engine, as it came in, and throws nothing. Called on whatever thread
    // sets parameters.
    virtual void setParameter(AudioToolbox::AUParameterAddress address, AudioToolbox::AUValue value) noexcept = 0;
};

} // namespace Festoon
