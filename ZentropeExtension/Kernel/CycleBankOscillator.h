#pragma once

#include "ZentropeExtension/CycleBankFormat/CycleBankFormat.h"
#include "ZentropeExtension/Kernel/CycleFrame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Zentrope {

// Plays a tone from a bank of single-cycle frames of different lengths. Each period it
// crossfades from the frame it leaves to the frame it approaches, both read at the same phase,
// and at the period's end draws the next frame at random: weighted towards frames whose length
// is near the period played, among the frames of notes within a window around the note played.
// The same type serves as a loaded source bank, which playing oscillators copy.
class CycleBankOscillator {
public:
    static constexpr std::size_t noteCount = CycleBankFormat::noteCount;
    // Full width of the note window for candidate frames, in cents.
    static constexpr double spread = 2400.0;

    // An empty bank, its random state seeded from the monotonic clock.
    CycleBankOscillator() noexcept;

    // Loads the cycle-bank data file at path (UTF-8; absent gives false) into this bank. The
    // file is untrusted: any failed check returns false and leaves the bank empty. Not on the
    // render thread.
    bool loadFile(const std::optional<std::string>& path);

    // The same checks and load on a file's bytes already in memory.
    bool load(std::span<const std::uint8_t> bytes);

    // Gives the bank room for frameCount frames and sampleCount samples, so that copyBank of any
    // bank within those sizes allocates nothing. Not on the render thread.
    void reserve(std::size_t frameCount, std::size_t sampleCount);

    // Render thread. The next output sample for a note (clamped to 0-127) and a frequency in Hz
    // (0 or below plays at 0.000001 Hz). An empty bank gives 0. A note or frequency that is not
    // finite, or a frequency above the output rate, gives 0 and leaves the oscillator as it was.
    [[zentrope::render_thread]]
    float render(double note, double frequency) noexcept;

    // Render thread. Draws a frame index for a note and a period in file samples; 0 for an empty
    // bank or a note that is not finite.
    [[zentrope::render_thread]]
    std::size_t chooseFrame(double note, float period) noexcept;

    // Render thread. Chooses the current, then the next frame where either is out of range.
    [[zentrope::render_thread]]
    void ensureFrames(double note, float period) noexcept;

    // Render thread. The frame's waveform at phase (its fraction in 0..1 is used), linearly
    // interpolated, wrapping from the frame's last sample onto its first. A sample beyond the bank
    // reads as silence, a neighbour beyond it as the sample itself; a frame of length 0 or a phase
    // that is not finite gives 0.
    [[zentrope::render_thread]]
    float sampleFrame(const CycleFrame& frame, double phase) const noexcept;

    // Render thread. Takes the source's bank (frames, samples, note map and file rate) and
    // restarts. Keeps its own output rate and random state. Allocates only when the source is
    // larger than what this oscillator holds or has reserved.
    [[zentrope::render_thread]]
    void copyBank(const CycleBankOscillator& source) noexcept;

    // Render thread. Phase 0, and both frames to be chosen afresh by the next render.
    [[zentrope::render_thread]]
    void restart() noexcept;

    // Sets the rate at which the oscillator is played, Hz; below 1 (or not a number) plays at 1.
    void setOutputRate(double rate) noexcept;

    // Replaces the random state, as a test or a caller that wants repeatable choices does; a
    // state of 0 (which xorshift never leaves) is replaced by the clock seed's fallback.
    void setRandomState(std::uint32_t state) noexcept;

    // True when the bank holds frames and samples, so that the oscillator can play.
    bool hasBank() const noexcept { return !bankFrames.empty() && !bankSamples.empty(); }

    const std::vector<float>& samples() const noexcept { return bankSamples; }
    const std::vector<CycleFrame>& frames() const noexcept { return bankFrames; }
    const std::array<NoteFrameRange, noteCount>& noteMap() const noexcept { return bankNoteMap; }
    double outputRate() const noexcept { return playbackRate; } // Hz
    double fileRate() const noexcept { return bankFileRate; }     // Hz of the frames' samples
    double phase() const noexcept { return cyclePhase; }           // position in the period, 0 ≤ phase < 1
    std::size_t currentFrame() const noexcept { return currentFrameIndex; } // frame being left
    std::size_t nextFrame() const noexcept { return nextFrameIndex; }       // frame being approached
    std::uint32_t randomState() const noexcept { return choiceRandomState; }

private:
    void clearBank() noexcept;
    bool readBank(std::span<const std::uint8_t> bytes);
    void measureNoteLengthSpans() noexcept;

    std::vector<float> bankSamples;
    std::vector<CycleFrame> bankFrames;
    std::array<NoteFrameRange, noteCount> bankNoteMap{};
    // By note, the span of its frames' log-lengths, kept at load so that a frame choice passes
    // over a note none of whose frames can be near enough.
    std::array<LogLengthSpan, noteCount> noteLengthSpans{};
    double playbackRate = 44100.0;
    double bankFileRate = 44100.0;
    double cyclePhase = 0.0;
    std::size_t currentFrameIndex = 0;
    std::size_t nextFrameIndex = 0;
    std::uint32_t choiceRandomState;
};

} // namespace Zentrope
