#pragma once

#include "zentrope-host/AudioComponentCatalog.h"

#include "AudioToolbox/AUAudioUnit.h"
#include "CoreAudioKit/AUAudioUnitFactory.h"

#include <memory>

namespace Zentrope {

// An audio unit as a host holds it: the component it was found as, the principal object of the
// extension that made it, and the unit.
struct HostedAudioUnit {
    AudioComponentEntry component;
    std::shared_ptr<CoreAudioKit::AUAudioUnitFactory> principal;
    std::shared_ptr<AudioToolbox::AUAudioUnit> unit;
};

// Loads the component's extension into this process, makes its principal object and asks it for
// an audio unit, as a host does. The extension stays loaded until the process ends: its code may
// run on threads of its own until then. Throws HostError. Main thread.
HostedAudioUnit instantiateAudioUnit(const AudioComponentEntry& component);

} // namespace Zentrope
