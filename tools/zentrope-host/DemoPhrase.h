#pragma once

#include "zentrope-host/AudioFile.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Zentrope {

// A short played bass line, made in code: plucked notes with rests between them, long and short
// decays, octave leaps and two slides, so that a render lets the level trigger, the pitch
// tracking, the glide and the distortion all be heard. Stereo, 16-bit WAV, 5.75 seconds.
AudioFile makeDemoPhrase(double sampleRate = 44100);

// The input a command names, opened for reading, or the demo phrase without one. Throws HostError
// for an input it cannot read.
std::unique_ptr<AudioSource> openInputOrDemoPhrase(const std::optional<std::filesystem::path>& input);

} // namespace Zentrope
