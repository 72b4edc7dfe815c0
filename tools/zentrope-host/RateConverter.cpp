#include "zentrope-host/RateConverter.h"

#include "zentrope-host/HostError.h"

#include <soxr.h>

#include <cmath>
#include <string>

namespace Zentrope {

namespace {

HostError conversionError(soxr_error_t error)
{
    return HostError(std::string("cannot convert the input's rate: ") + error);
}

} // namespace

RateConverter::RateConverter(std::size_t channelCount, double fromRate, double toRate)
    : channels(channelCount), ratio(toRate / fromRate)
{
    soxr_error_t error = nullptr;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    converter = soxr_create(fromRate, toRate, static_cast<unsigned>(channelCount), &error, &io, &quality, nullptr);
    if (converter == nullptr) {
        throw conversionError(error);
    }
}

RateConverter::~RateConverter()
{
    soxr_delete(converter);
}

void RateConverter::convert(std::span<const float> interleaved, std::vector<float>& converted)
{
    // Room for what the input makes, and for what the converter held back before it; it takes the
    // input only as far as the output has room, so it is given more until it has taken it all.
    const std::size_t frames = interleaved.size() / channels;
    const auto room = static_cast<std::size_t>(std::ceil(static_cast<double>(frames) * ratio)) + 64;
    converted.resize(room * channels);
    std::size_t taken = 0;
    std::size_t made = 0;
    do {
        if ((made + room / 2) * channels > converted.size()) {
            converted.resize((made + room) * channels);
        }
        std::size_t takenNow = 0;
        std::size_t madeNow = 0;
        const soxr_error_t error = soxr_process(converter, interleaved.data() + taken * channels, frames - taken, &takenNow,
                                                converted.data() + made * channels, converted.size() / channels - made, &madeNow);
        if (error != nullptr) {
            throw conversionError(error);
        }
        taken += takenNow;
        made += madeNow;
    } while (taken < frames);
    converted.resize(made * channels);
}

void RateConverter::clear()
{
    soxr_clear(converter);
}

} // namespace Zentrope
