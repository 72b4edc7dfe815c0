#pragma once

#include "zentrope-host/AudioFile.h"
#include "zentrope-host/RateConverter.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace Zentrope {

// The input of a loop that plays over and over, streamed: read from its source, from the start
// again each time it ends, at the rate the loop plays at, a little ahead of the render thread. A
// reader thread of its own keeps a ring of about a second filled, and the render thread takes
// from the ring without allocating, locking or waiting; so memory stays that of the ring however
// long the input is. The rate is converted across the loop's end as through the middle: the seam
// is as smooth as the rest.
class LoopedInput {
public:
    // Says, in one line, that the source was cut short; the loop goes on with what is left. Called
    // by whichever thread reads the source.
    using CutShortReport = std::function<void(const std::string&)>;

    // Main thread: the loop of the source (mono or stereo, not empty), played at `playingRate`,
    // with the ring filled from its start. Throws HostError when the source cannot be read or its
    // rate converted.
    LoopedInput(std::unique_ptr<AudioSource> source, double playingRate, CutShortReport report = [](const std::string&) {});
    // Main thread: stops reading ahead.
    ~LoopedInput();
    LoopedInput(const LoopedInput&) = delete;
    LoopedInput& operator=(const LoopedInput&) = delete;

    std::size_t channelCount() const noexcept { return channels; }

    // Main thread, before reading ahead starts: the loop from its start again, the ring filled
    // anew. Throws HostError.
    void restart();

    // Main thread, once: from now on the reader thread keeps the ring filled.
    void startReadingAhead();

    // Main thread: stops the reader thread and waits for it to end; what stopped it reading
    // before then, if anything (a file that can no longer be read at all), after which the loop
    // went on as silence.
    std::optional<std::string> stopReadingAhead();

    // Render thread: fills each of the channels (as many as the input has) with the loop's next
    // frames; frames the reader has not supplied in time are silence, and counted (but not those
    // after it stopped reading).
    void take(std::span<float* const> channelData, std::size_t frames) noexcept;

    // Any thread: frames read ahead and not yet taken.
    std::size_t framesReady() const noexcept;
    // Any thread: frames that were silence for want of input.
    std::uint64_t framesMissed() const noexcept { return missedFrames.load(std::memory_order_relaxed); }

private:
    // The reader's side (the main thread until reading ahead starts, then the reader thread):
    // fills the ring as far as it has room. Throws HostError.
    void fillRing();
    // Reads the loop's next chunk, converted, into `pending`.
    void convertNextChunk();
    // Reads the source's next chunk; none at its end or where it was cut short.
    std::size_t readChunk();
    void readAhead() noexcept;

    std::unique_ptr<AudioSource> source;
    CutShortReport reportCutShort;
    std::size_t channels;
    std::unique_ptr<RateConverter> converter; // none when the source plays at its own rate

    // The reader's own: one chunk read from the source, and converted frames not yet in the ring.
    std::vector<std::vector<float>> chunk;
    std::vector<float*> chunkChannels;
    std::vector<float> interleavedChunk;
    std::vector<float> pending;
    std::size_t pendingTaken = 0; // samples of `pending` already in the ring

    // The ring: interleaved frames; the reader alone advances `framesWritten`, the render thread
    // alone `framesTaken`, each counting from the loop's start.
    std::size_t ringFrames;
    std::vector<float> ring;
    std::atomic<std::uint64_t> framesWritten{0};
    std::atomic<std::uint64_t> framesTaken{0};
    std::atomic<std::uint64_t> missedFrames{0};

    std::thread reader;
    std::atomic<bool> stopping{false};
    std::atomic<bool> readerFailed{false};
    std::optional<std::string> readingFailure; // the reader's until it ends
};

} // namespace Zentrope
