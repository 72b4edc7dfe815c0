#pragma once

#include "cyclebank/CycleBankWriter.h"

#include <array>
#include <cstdint>
#include <string_view>

// The waveforms the extension ships as cycle banks, synthesised band-limited, one bank each.
namespace CycleBankSynthesis {

enum class Waveform { sawtooth, square, triangle };
inline constexpr std::array<Waveform, 3> waveforms{Waveform::sawtooth, Waveform::square, Waveform::triangle};

// Hz at which every bank's frames are made.
inline constexpr std::uint32_t fileRate = 44100;

// The bank's resource name: "sawtooth", "square" or "triangle".
std::string_view name(Waveform waveform);

// Samples in one period of a MIDI note at the file rate: the period rounded, at least 4.
std::uint32_t frameLength(int note);

// For every MIDI note 0-127, four frames one period long made by adding the waveform's harmonics
// below half the file rate. The first frame of a note is the plain waveform; the others vary its
// lower harmonics slightly in amplitude and phase and weigh less. The fundamental starts every
// frame at phase 0, so that any two frames of a note crossfade without cancelling. The same
// waveform always gives the same bank.
CycleBankWriter synthesize(Waveform waveform);

} // namespace CycleBankSynthesis
