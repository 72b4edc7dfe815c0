#pragma once

#include "ZentropeExtension/Kernel/ZentropeAudioUnit.h"

#include <memory>

namespace Zentrope {

// A unit as the factory makes it, reading its cycle banks from the built extension bundle; not
// yet allocated.
std::shared_ptr<ZentropeAudioUnit> makeUnit();

// The same unit with both busses stereo at `sampleRate`, the frame limit, and render resources
// allocated.
std::shared_ptr<ZentropeAudioUnit> makeAllocatedUnit(double sampleRate = 44100.0,
                                                     AudioToolbox::AUAudioFrameCount frameLimit = 1024);

} // namespace Zentrope
