/*
 * Reads a source once into one byte vector and plays it back from memory. readWhole pulls the
 * source in chunks, stores each sample interleaved through store, in as many bytes as the file's
 * integer encoding takes or as a 32-bit float otherwise, and throws once the total would pass the
 * byte limit. The private constructor then takes the frame count from the bytes held. read walks
 * the same bytes from the current frame position with load, and rewind sets that position back to
 * zero.
 */
#include "zentrope-host/CompactAudio.h"

#include "zentrope-host/HostError.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace Zentrope {

namespace {

// Frames asked of the source per read; also the length of each channel of the scratch chunk.
constexpr std::size_t chunkFrames = 4096;

// Bytes a sample of the encoding takes in the file, as an integer; none (0) for any other.
std::size_t integerSampleBytes(int format)
{
    // Only the sub-format bits decide: SF_FORMAT_WAV | SF_FORMAT_PCM_16 gives 2. Unsigned 8-bit
    // counts as one byte like signed, and every other encoding falls to 0, so it is held as
    // floats.
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
        return 1;
    case SF_FORMAT_PCM_16:
        return 2;
    case SF_FORMAT_PCM_24:
        return 3;
    default:
        return 0;
    }
}

// An integer sample of `bytes` bytes reads as its value over 2^(8 bytes - 1), as libsndfile reads
// it: each such value is a float exactly, and turns back into its integer exactly.
float integerScale(std::size_t bytes)
{
    // 2 bytes give 2^15 = 32768 and 3 bytes give 2^23 = 8388608; ldexp gives the power exactly.
    return std::ldexp(1.0f, static_cast<int>(8 * bytes) - 1);
}

// Writes one sample into `bytes` bytes at `to`. Four bytes mean a float, copied as it lies in
// memory; fewer mean a little-endian integer of that width.
void store(float sample, std::size_t bytes, std::uint8_t* to)
{
    if (bytes == sizeof(float)) {
        std::memcpy(to, &sample, sizeof sample);
        return;
    }
    const float scale = integerScale(bytes);
    // Scaled, rounded to nearest, then kept inside the integer's range: with 2 bytes, 0.5 becomes
    // 16384, 1.0 becomes 32768 and is clamped to 32767, and -1.0 stays -32768.
    const auto value = static_cast<std::int32_t>(std::clamp(std::lrint(sample * scale), -std::lrint(scale), std::lrint(scale) - 1));
    for (std::size_t byte = 0; byte < bytes; ++byte) {
        // Byte `byte` takes bits 8*byte and up of the two's-complement word, so -1 in 2 bytes is
        // stored as 0xff 0xff.
        to[byte] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * byte));
    }
}

float load(const std::uint8_t* from, std::size_t bytes)
{
    if (bytes == sizeof(float)) {
        float sample = 0;
        std::memcpy(&sample, from, sizeof sample);
        return sample;
    }
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < bytes; ++byte) {
        value |= static_cast<std::uint32_t>(from[byte]) << (8 * byte);
    }
    // The top byte's sign carried up through the rest of the word.
    const unsigned spare = 32 - 8 * static_cast<unsigned>(bytes);
    // With 3 bytes, spare is 8: 0x800000 shifted up is 0x80000000, and the arithmetic shift down
    // gives -8388608, which divides to -1.0.
    const auto signedValue = static_cast<std::int32_t>(value << spare) >> spare;
    return static_cast<float>(signedValue) / integerScale(bytes);
}

// "1 GiB", "64 KiB", "1000 bytes".
std::string sizeText(std::size_t bytes)
{
    // The largest unit that divides the size exactly wins: 3 << 20 gives "3 MiB", and 1000 matches
    // no unit.
    for (const auto& [unit, name] : {std::pair<std::size_t, const char*>{std::size_t{1} << 30, " GiB"}, {std::size_t{1} << 20, " MiB"},
                                     {std::size_t{1} << 10, " KiB"}}) {
        if (bytes >= unit && bytes % unit == 0) {
            return std::to_string(bytes / unit) + name;
        }
    }
    return std::to_string(bytes) + " bytes";
}

} // namespace

// The reserve is only a first guess; the limit is checked before each growth, so a source longer
// than its header says still stops at byteLimit.
CompactAudio::Held CompactAudio::readWhole(AudioSource& source, const std::string& name, std::size_t byteLimit)
{
    const std::size_t integerBytes = integerSampleBytes(source.format());
    Held held{integerBytes != 0 ? integerBytes : sizeof(float), {}};
    const std::size_t channels = source.channelCount();
    const std::size_t frameBytes = held.sampleBytes * channels;
    // The length a stream's header states may be none at all (the largest there is).
    if (source.frameCount() <= byteLimit / frameBytes) {
        held.samples.reserve(source.frameCount() * frameBytes);
    }
    std::vector<std::vector<float>> chunk(channels, std::vector<float>(chunkFrames));
    const std::vector<float*> chunkChannels = channelPointers(chunk);
    for (;;) {
        const std::size_t frames = source.read(chunkChannels.data(), chunkFrames);
        if (frames == 0) {
            break;
        }
        const std::size_t start = held.samples.size();
        // Checked before the resize, so the vector never grows past byteLimit.
        if (start + frames * frameBytes > byteLimit) {
            throw HostError(name + ": an input that cannot be read again is held in memory, up to " + sizeText(byteLimit)
                            + ", and this one is longer; save it to a file and play that");
        }
        held.samples.resize(start + frames * frameBytes);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            for (std::size_t channel = 0; channel < channels; ++channel) {
                store(chunk[channel][frame], held.sampleBytes, held.samples.data() + start + frame * frameBytes + channel * held.sampleBytes);
            }
        }
    }
    held.samples.shrink_to_fit();
    return held;
}

CompactAudio::CompactAudio(AudioSource& source, const std::string& name, std::size_t byteLimit)
    : CompactAudio(source, readWhole(source, name, byteLimit))
{
}

// The frame count is the bytes held over the bytes a frame takes; the other properties are copied
// from the source.
CompactAudio::CompactAudio(const AudioSource& source, Held held)
    : AudioSource(source.format(), source.sampleRate(), source.channelCount(),
                  held.samples.size() / (held.sampleBytes * source.channelCount()), source.framesMissing()),
      sampleBytes(held.sampleBytes),
      samples(std::move(held.samples))
{
}

// Gives at most frameLimit frames, fewer near the end, and 0 once position reaches frameCount.
std::size_t CompactAudio::read(float* const* channelData, std::size_t frameLimit)
{
    const std::size_t channels = channelCount();
    const std::size_t frames = std::min(frameLimit, frameCount() - position);
    const std::uint8_t* from = samples.data() + position * channels * sampleBytes;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (std::size_t channel = 0; channel < channels; ++channel) {
            channelData[channel][frame] = load(from, sampleBytes);
            from += sampleBytes;
        }
    }
    position += frames;
    return frames;
}

} // namespace Zentrope
