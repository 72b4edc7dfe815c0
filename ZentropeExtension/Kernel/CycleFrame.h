#pragma once

#include <cstdint>

namespace Zentrope {

// One single-cycle frame of a bank: where its samples lie, the note it was cut from and how
// likely it is to be chosen.
struct CycleFrame {
    std::uint32_t start = 0;  // index of its first sample in the bank's samples
    std::uint32_t length = 0; // samples in its one period, at least 4
    std::uint8_t note = 0;    // MIDI note it belongs to, 0-127
    float weight = 0.001f;    // relative chance of being chosen, at least 0.001
    float logLength = 0;      // ln(length), computed once so that choosing a frame takes no logarithm
};

// The frames of one MIDI note: indices first to first + count - 1 of the bank's frames.
struct NoteFrameRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// The least and greatest log-length among one note's frames.
struct LogLengthSpan {
    float shortest = 0;
    float longest = 0;
};

} // namespace Zentrope
