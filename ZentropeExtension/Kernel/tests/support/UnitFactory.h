#pragma once

#include "ZentropeExtension/Kernel/ZentropeAudioUnit.h"

#include <memory>

// A unit that reads its cycle banks from the built extension bundle and loads the test weight
// documents, as the factory makes it, not yet allocated.
std::shared_ptr<ZentropeAudioUnit> makeUnit();

// The same unit with both busses stereo at `sampleRate`, the frame limit, and render resources
// allocated.
std::shared_ptr<ZentropeAudioUnit> makeAllocatedUnit(double sampleRate = 44100.0,
                                                     AudioToolbox::AUAudioFrameCount frameLimit = 1024);
