#pragma once

#include <cstddef>
#include <span>
#include <vector>

struct soxr;

namespace Zentrope {

// Converts interleaved audio from one sample rate to another as one signal, in pieces of any
// length: every frame put in is used, none twice, and what comes out starts with the first frame
// put in and keeps time with it, so that over any stretch it holds as many frames as the ratio of
// the rates gives. Its noise lies some 120 dB below full scale.
class RateConverter {
public:
    // Throws HostError when the rates cannot be converted.
    RateConverter(std::size_t channelCount, double fromRate, double toRate);
    ~RateConverter();
    RateConverter(const RateConverter&) = delete;
    RateConverter& operator=(const RateConverter&) = delete;

    // Takes the interleaved frames, and replaces `converted` with the frames ready so far. Throws
    // HostError.
    void convert(std::span<const float> interleaved, std::vector<float>& converted);

    // Forgets what it holds, to start a signal anew.
    void clear();

private:
    std::size_t channels;
    double ratio; // output frames per input frame
    soxr* converter;
};

} // namespace Zentrope
