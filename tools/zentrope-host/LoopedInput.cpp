/*
 * Streams a source as an endless loop into a ring of interleaved frames that one reader side fills
 * and the render thread drains. fillRing pulls chunks through readChunk and convertNextChunk into
 * `pending`, converting the rate when needed, and copies as much as the ring has room for. take
 * copies from the ring into per-channel buffers and pads with silence. The two sides share only
 * the ring and the counters framesWritten and framesTaken, each counting frames since the loop's
 * start; their difference is the frames held. The ring is filled on the main thread by the
 * constructor and restart, then by the reader thread after startReadingAhead, so restart must come
 * before reading ahead starts.
 */
#include "zentrope-host/LoopedInput.h"

#include "zentrope-host/HostError.h"
#include "zentrope-host/RateConverter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

namespace Zentrope {

namespace {

// Frames the source is read in.
constexpr std::size_t chunkFrames = 4096;

// How far the reader keeps ahead of the render thread: a disk or a machine that stalls for less
// goes unheard.
constexpr double ringSeconds = 1;

// How often the reader tops the ring up: a small share of it.
constexpr auto refillInterval = std::chrono::milliseconds(5);

} // namespace

// The ring holds one second at the playing rate, rounded up: at 44100 Hz that is 44100 frames,
// 88200 floats in stereo. The converter exists only when the two rates differ.
LoopedInput::LoopedInput(std::unique_ptr<AudioSource> loopSource, double playingRate, CutShortReport report)
    : source(std::move(loopSource)),
      reportCutShort(std::move(report)),
      channels(source->channelCount()),
      converter(source->sampleRate() == playingRate ? nullptr
                                                    : std::make_unique<RateConverter>(channels, source->sampleRate(), playingRate)),
      chunk(channels, std::vector<float>(chunkFrames)),
      chunkChannels(channelPointers(chunk)),
      interleavedChunk(chunkFrames * channels),
      ringFrames(static_cast<std::size_t>(std::ceil(ringSeconds * playingRate))),
      ring(ringFrames * channels)
{
    // Filling here means the first takes find a full ring even before the reader thread exists; a
    // source that cannot be read throws out of the constructor.
    fillRing();
}

LoopedInput::~LoopedInput()
{
    // Joining the reader keeps it from touching members after they are destroyed; any failure it
    // recorded is dropped here.
    stopReadingAhead();
}

void LoopedInput::restart()
{
    // Clearing the converter, the leftover converted frames and every counter puts the ring back
    // to empty at loop frame zero. This touches the reader's own state, so it must not run while
    // the reader thread does.
    source->rewind();
    if (converter) {
        converter->clear();
    }
    pending.clear();
    pendingTaken = 0;
    framesWritten.store(0, std::memory_order_relaxed);
    framesTaken.store(0, std::memory_order_relaxed);
    missedFrames.store(0, std::memory_order_relaxed);
    fillRing();
}

void LoopedInput::startReadingAhead()
{
    // The thread captures this; stopReadingAhead, which the destructor also calls, joins it before
    // the object goes.
    reader = std::thread([this] { readAhead(); });
}

std::optional<std::string> LoopedInput::stopReadingAhead()
{
    // joinable is false when reading ahead never started or was already stopped, so a second call
    // only returns the failure again.
    if (reader.joinable()) {
        stopping.store(true, std::memory_order_relaxed);
        reader.join();
    }
    // The join makes the reader's write to readingFailure visible here.
    return readingFailure;
}

void LoopedInput::readAhead() noexcept
{
    // An exception ends the refills: the ring drains and take gives silence from then on, which
    // readerFailed keeps out of the missed count.
    try {
        while (!stopping.load(std::memory_order_relaxed)) {
            fillRing();
            std::this_thread::sleep_for(refillInterval);
        }
    } catch (const std::exception& error) {
        readingFailure = error.what();
        readerFailed.store(true, std::memory_order_relaxed);
    }
}

void LoopedInput::fillRing()
{
    std::uint64_t written = framesWritten.load(std::memory_order_relaxed);
    for (;;) {
        // written minus framesTaken is the frames held. With 48000 ring frames, 48100 written and
        // 1000 taken, 47100 are held and 900 fit. The acquire load ensures the render thread's
        // reads of those slots are done.
        const auto room = ringFrames - static_cast<std::size_t>(written - framesTaken.load(std::memory_order_acquire));
        if (room == 0) {
            return;
        }
        if (pendingTaken == pending.size()) {
            convertNextChunk();
            continue;
        }
        // pending counts samples and the ring counts frames, so dividing by channels gives the
        // frames left; pendingTaken always moves in whole frames.
        const std::size_t frames = std::min(room, (pending.size() - pendingTaken) / channels);
        const std::size_t at = written % ringFrames;
        // A copy crossing the ring's end is split: with 48000 frames, writing 300 at 47900 puts
        // 100 at the end and 200 at the start. The second copy is empty when nothing wraps.
        const std::size_t beforeWrap = std::min(frames, ringFrames - at);
        const float* from = pending.data() + pendingTaken;
        std::copy_n(from, beforeWrap * channels, ring.data() + at * channels);
        std::copy_n(from + beforeWrap * channels, (frames - beforeWrap) * channels, ring.data());
        pendingTaken += frames * channels;
        written += frames;
        // Released only after both copies, so take never reads a slot before its samples are
        // there.
        framesWritten.store(written, std::memory_order_release);
    }
}

void LoopedInput::convertNextChunk()
{
    // At the end of the source, or where it was cut short, the loop starts again.
    std::size_t frames = readChunk();
    // An empty read at the end or after a cut rewinds. A second empty read means the source holds
    // nothing, which would otherwise loop forever.
    if (frames == 0) {
        source->rewind();
        frames = readChunk();
        if (frames == 0) {
            throw HostError("the input holds no audio");
        }
    }
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (std::size_t channel = 0; channel < channels; ++channel) {
            interleavedChunk[frame * channels + channel] = chunk[channel][frame];
        }
    }
    const std::span<const float> read(interleavedChunk.data(), frames * channels);
    // Only called once all of pending is in the ring, so its contents may be replaced.
    if (converter) {
        converter->convert(read, pending);
    } else {
        pending.assign(read.begin(), read.end());
    }
    pendingTaken = 0;
}

std::size_t LoopedInput::readChunk()
{
    try {
        // A cut-short source is reported and treated as its end, so the loop starts over.
        return source->read(chunkChannels.data(), chunkFrames);
    } catch (const AudioSourceCutShort& cut) {
        reportCutShort(cut.what());
        return 0;
    }
}

void LoopedInput::take(std::span<float* const> channelData, std::size_t frames) noexcept
{
    // Only this thread writes framesTaken, so a relaxed load suffices; framesWritten is acquired
    // so the samples it counts are visible.
    const std::uint64_t taken = framesTaken.load(std::memory_order_relaxed);
    const std::size_t given = std::min(frames, static_cast<std::size_t>(framesWritten.load(std::memory_order_acquire) - taken));
    // Channels beyond the input's are left untouched.
    const std::size_t filled = std::min(channelData.size(), channels);
    std::size_t at = taken % ringFrames;
    for (std::size_t frame = 0; frame < given; ++frame) {
        for (std::size_t channel = 0; channel < filled; ++channel) {
            channelData[channel][frame] = ring[at * channels + channel];
        }
        at = at + 1 == ringFrames ? 0 : at + 1;
    }
    for (std::size_t channel = 0; channel < filled; ++channel) {
        std::fill(channelData[channel] + given, channelData[channel] + frames, 0.0f);
    }
    // Released after the reads, so the reader does not overwrite slots still being read.
    framesTaken.store(taken + given, std::memory_order_release);
    if (given < frames && !readerFailed.load(std::memory_order_relaxed)) {
        missedFrames.fetch_add(frames - given, std::memory_order_relaxed);
    }
}

std::size_t LoopedInput::framesReady() const noexcept
{
    // Loading taken first keeps written, loaded later, from being older than it, so the difference
    // never wraps below zero.
    const std::uint64_t taken = framesTaken.load(std::memory_order_acquire);
    return static_cast<std::size_t>(framesWritten.load(std::memory_order_acquire) - taken);
}

} // namespace Zentrope
