// Cycle-bank files, which the plug-in loads from its bundle: every load either gives a consistent
// bank that plays finite samples, or fails and leaves the bank empty.
#include "ZentropeExtension/Kernel/CycleBankOscillator.h"

#include "fuzz/FuzzTarget.h"

#include <algorithm>
#include <cmath>

namespace {

using Zentrope::CycleBankOscillator;
using Zentrope::CycleFrame;
using Zentrope::NoteFrameRange;

// Checks what a failed load must leave behind: no frames, no samples, no bank, and a zero first
// index and zero count for every note.
void requireEmpty(const CycleBankOscillator& bank)
{
    Fuzz::require(bank.frames().empty() && bank.samples().empty() && !bank.hasBank(), "a refused bank is empty");
    Fuzz::require(std::all_of(bank.noteMap().begin(), bank.noteMap().end(),
                              [](NoteFrameRange range) { return range.first == 0 && range.count == 0; }),
                  "a refused bank maps no note");
}

// Checks the invariants that rendering relies on for a bank that loaded. The start-plus-length sum
// is taken in 64 bits, so a large start cannot wrap round and appear to fit within the samples.
void requireConsistent(const CycleBankOscillator& bank)
{
    const auto& frames = bank.frames();
    const auto& samples = bank.samples();
    Fuzz::require(!frames.empty() && !samples.empty(), "a loaded bank has frames and samples");
    Fuzz::require(bank.fileRate() > 0.0, "a loaded bank has a rate");
    for (const CycleFrame& frame : frames) {
        Fuzz::require(frame.length >= 4, "a frame is at least four samples long");
        Fuzz::require(std::uint64_t{frame.start} + frame.length <= samples.size(), "a frame lies within the samples");
        Fuzz::require(frame.note <= 127, "a frame's note is a MIDI note");
        Fuzz::require(std::isfinite(frame.weight) && frame.weight >= 0.001f, "a frame's weight is finite and positive");
    }
    for (const NoteFrameRange range : bank.noteMap())
        Fuzz::require(std::uint64_t{range.first} + range.count <= frames.size(), "a note's frames lie within the table");
    Fuzz::require(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }), "samples are finite");
    // A fresh bank holds `frames.size()` as both frame indices, meaning no frame has been picked
    // yet.
    Fuzz::require(bank.currentFrame() == frames.size() && bank.nextFrame() == frames.size() && bank.phase() == 0.0,
                  "a loaded bank starts afresh");
}

// Seeds the bank from the input's size and its first 64 bytes or fewer, so each input replays the
// same way.
Fuzz::Outcome loadBank(Fuzz::Input input)
{
    CycleBankOscillator bank;
    // Notes and frequencies to play, drawn from the input itself so that each input plays alike.
    std::uint32_t state = 0x9E3779B9u ^ static_cast<std::uint32_t>(input.size());
    for (std::size_t i = 0; i < std::min<std::size_t>(input.size(), 64); ++i)
        state = state * 31 + input[i];
    // Setting the low bit makes the seed odd and so never zero.
    bank.setRandomState(state | 1);
    if (!bank.load(input)) {
        requireEmpty(bank);
        return Fuzz::Outcome::refused;
    }
    requireConsistent(bank);
    for (int i = 0; i < 64; ++i) {
        // Xorshift steps of 13, 17 and 5. The note runs from -16 to 143, past MIDI's 0 to 127 at
        // both ends; for example state % 160 = 3 gives note -13. The frequency runs from 20 to
        // 20019 Hz.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double note = static_cast<double>(state % 160) - 16.0;
        const float sample = bank.render(note, 20.0 + static_cast<double>((state >> 8) % 20000));
        Fuzz::require(std::isfinite(sample), "a loaded bank plays finite samples");
        // After rendering, both indices must name real frames rather than the fresh-bank value.
        Fuzz::require(bank.currentFrame() < bank.frames().size() && bank.nextFrame() < bank.frames().size(),
                      "the frames played are frames of the bank");
    }
    return Fuzz::Outcome::accepted;
}

} // namespace

// Registers the target with its dictionary tokens, a format tag and four-byte patterns, and caps
// inputs at 16 KiB.
const Fuzz::Target Fuzz::target{
    .name = "cycle-bank",
    .run = loadBank,
    .tokens = {"DIZOV001", std::string_view("\0\0\0\0", 4), std::string_view("\xff\xff\xff\xff", 4),
               std::string_view("\x00\x00\xc0\x7f", 4), std::string_view("\x00\x00\x80\x7f", 4)},
    .maximumInputSize = 16 * 1024,
    .minimumAcceptedShare = 0.05,
};
