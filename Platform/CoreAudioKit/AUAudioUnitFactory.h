#pragma once

#include "AudioToolbox/AUAudioUnit.h"
#include "AudioToolbox/AudioComponentDescription.h"

#include <memory>

namespace CoreAudioKit {

// What an audio unit extension's principal class is to its host: the maker of its audio units.
class AUAudioUnitFactory {
public:
    virtual ~AUAudioUnitFactory() = default;

    // Any thread: a new audio unit for the description. Throws what the unit's creation threw.
    virtual std::shared_ptr<AudioToolbox::AUAudioUnit> createAudioUnit(
        const AudioToolbox::AudioComponentDescription& componentDescription) = 0;
};

} // namespace CoreAudioKit
