#pragma once

#include "zentrope-host/AudioFile.h"

namespace Zentrope {

// A short played bass line, made in code: plucked notes with rests between them, long and short
// decays, octave leaps and two slides, so that a render lets the level trigger, the pitch
// tracking, the glide and the distortion all be heard. Stereo, 16-bit WAV, 5.75 seconds.
AudioFile makeDemoPhrase(double sampleRate = 44100);

} // namespace Zentrope
