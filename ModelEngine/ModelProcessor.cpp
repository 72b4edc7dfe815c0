#include "ModelEngine/ModelProcessor.h"

#include "ModelEngine/GruAmpModel.h"
#include "ModelEngine/InputLimiter.h"
#include "ModelEngine/InputResampler.h"
#include "ModelEngine/LoadReport.h"
#include "ModelEngine/ModelDocument.h"
#include "ModelEngine/NetworkRate.h"
#include "ModelEngine/OutputGate.h"
#include "ModelEngine/OutputResampleFifo.h"
#include "ModelEngine/PassThrough.h"
#include "ModelEngine/ScopedDenormalFlush.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Varnholt {

template <typename T>
using PerChannel = std::array<T, 2>;

struct ModelProcessor::Impl {
    PerChannel<std::unique_ptr<GruAmpModel>> networks;
    bool loaded = false;
    bool enabled = true;
    double sampleRate = networkSampleRate;
    // The largest block setupProcessing prepared the buffers for; 0 before it.
    int maximumFrames = 0;
    PerChannel<OutputGate> gates;
    PerChannel<InputLimiter> limiters;
    float limiterThreshold = 0.95f;
    PerChannel<InputResampler> inputResamplers;
    PerChannel<OutputResampleFifo> outputFifos;
    // Each channel's input at 44.1 kHz, then limited in place.
    PerChannel<std::vector<float>> networkInputs;
    // x + network(x) at 44.1 kHz.
    PerChannel<std::vector<float>> networkOutputs;
    // The network outputs back at the host's rate.
    PerChannel<std::vector<float>> hostRateOutputs;

    // The steps of processStereo, all on the render thread.
    bool atNetworkRate() const noexcept { return std::abs(sampleRate - networkSampleRate) <= 1e-6; }
    void processSlice(const float* const* inputs, float* const* outputs, int n) noexcept;
    void fillNetworkInputs(const float* const* inputs, int n) noexcept;
    void limitNetworkInputs() noexcept;
    void runNetworks(const PerChannel<bool>& active) noexcept;
    void gateChannel(int channel, const float* input, float* output, int n) noexcept;
};

namespace {

// Makes room for `size` samples. Set up, a processor always has it; one never set up allocates
// here, on the render thread, and the process ends if that allocation fails (noexcept).
void growIfNeverSetUp(std::vector<float>& buffer, std::size_t size) noexcept
{
    if (buffer.size() < size)
        buffer.resize(size);
}

// The channel pointers moved on by offset samples; absent channels stay absent.
template <typename Sample>
PerChannel<Sample*> advanced(Sample* const* channels, int offset) noexcept
{
    return {channels[0] != nullptr ? channels[0] + offset : nullptr,
            channels[1] != nullptr ? channels[1] + offset : nullptr};
}

} // namespace

void ModelProcessor::Impl::fillNetworkInputs(const float* const* inputs, int n) noexcept
{
    for (int channel = 0; channel < 2; ++channel) {
        const float* input = inputs[channel];
        std::vector<float>& buffer = networkInputs[channel];
        if (input == nullptr)
            buffer.clear();
        else if (atNetworkRate())
            buffer.assign(input, input + n);
        else
            inputResamplers[channel].process(input, n, sampleRate, buffer);
    }
}

void ModelProcessor::Impl::limitNetworkInputs() noexcept
{
    float peak = 0.0f;
    for (const auto& buffer : networkInputs)
        for (float sample : buffer)
            peak = std::max(peak, std::fabs(sample));
    const float gain = InputLimiter::gainFor(limiterThreshold, peak);
    for (int channel = 0; channel < 2; ++channel)
        limiters[channel].apply(networkInputs[channel].data(), networkInputs[channel].size(), gain);
}

// Both channels step together through one pass over the shared weights for as long as both have
// samples; a channel with more samples, or running alone, finishes on its own. Then
// y = b + network(b).
void ModelProcessor::Impl::runNetworks(const PerChannel<bool>& active) noexcept
{
    PerChannel<int> counts{};
    for (int channel = 0; channel < 2; ++channel) {
        if (active[channel]) {
            counts[channel] = static_cast<int>(networkInputs[channel].size());
            growIfNeverSetUp(networkOutputs[channel], networkInputs[channel].size());
        }
    }
    int together = 0;
    if (counts[0] > 0 && counts[1] > 0) {
        together = std::min(counts[0], counts[1]);
        GruAmpModel::processBlockPair(*networks[0], *networks[1], networkInputs[0].data(), networkInputs[1].data(),
                                      networkOutputs[0].data(), networkOutputs[1].data(), together);
    }
    for (int channel = 0; channel < 2; ++channel) {
        const float* b = networkInputs[channel].data();
        float* y = networkOutputs[channel].data();
        if (counts[channel] > together)
            networks[channel]->processBlock(b + together, y + together, counts[channel] - together);
        for (int i = 0; i < counts[channel]; ++i)
            y[i] += b[i];
    }
}

void ModelProcessor::Impl::gateChannel(int channel, const float* input, float* output, int n) noexcept
{
    const float* source = networkOutputs[channel].data();
    if (!atNetworkRate()) {
        std::vector<float>& hostRate = hostRateOutputs[channel];
        growIfNeverSetUp(hostRate, static_cast<std::size_t>(n));
        outputFifos[channel].process(source, networkInputs[channel].size(), hostRate.data(), n, sampleRate);
        source = hostRate.data();
    }
    gates[channel].process(input, source, output, n);
}

ModelProcessor::ModelProcessor() : impl(std::make_unique<Impl>()) {}

ModelProcessor::~ModelProcessor() = default;

void ModelProcessor::loadModel(const char* data, std::uint32_t size) noexcept
{
    if (data == nullptr || size == 0) {
        writeLoadReport("ModelProcessor: Data is null or size is 0");
        impl->loaded = false;
    } else {
        impl->loaded = runReportingLoadFailure([&] {
            const nlohmann::json document = parseModelDocument(data, size);
            for (auto& network : impl->networks) {
                if (!network)
                    network = std::make_unique<GruAmpModel>();
                loadGruAmpModel(document, *network);
            }
        });
    }
    impl->enabled = true;
}

void ModelProcessor::setupProcessing(double sampleRate, std::int32_t maximumFrames)
{
    Impl& state = *impl;
    state.sampleRate = sampleRate;
    state.maximumFrames = std::max(maximumFrames, 0);
    const auto frames = static_cast<std::size_t>(std::max(maximumFrames, 0));
    const auto networkFrames =
        static_cast<std::size_t>(std::ceil(static_cast<double>(frames) * networkSampleRate / std::max(sampleRate, 1.0)));
    for (int channel = 0; channel < 2; ++channel) {
        state.gates[channel].setup(sampleRate);
        state.inputResamplers[channel].reset();
        state.networkInputs[channel].clear();
        state.networkInputs[channel].reserve(networkFrames + 16);
        state.networkOutputs[channel].resize(networkFrames + 16);
        state.hostRateOutputs[channel].resize(frames);
        state.outputFifos[channel].ring.resize(2 * networkFrames + 32);
        state.outputFifos[channel].clear();
    }
}

void ModelProcessor::reset() noexcept
{
    Impl& state = *impl;
    for (int channel = 0; channel < 2; ++channel) {
        state.inputResamplers[channel].reset();
        state.outputFifos[channel].clear();
        state.networkInputs[channel].clear();
        if (state.networks[channel])
            state.networks[channel]->clearState();
        state.gates[channel].envelope = 0.0f;
        state.limiters[channel].reset();
    }
}

void ModelProcessor::processStereo(const float* const* inputs, float* const* outputs, std::int32_t frames) noexcept
{
    Impl& state = *impl;
    const int n = std::max(frames, 0);
    if (!state.loaded) {
        passThrough(inputs, outputs, n);
        return;
    }
    const ScopedDenormalFlush denormalFlush;
    // A block beyond the set-up maximum runs as consecutive blocks of at most that size (each with
    // its own limiter gain), so that no buffer has to grow on the render thread.
    const int slice = state.maximumFrames > 0 ? state.maximumFrames : std::max(n, 1);
    int offset = 0;
    do {
        const int length = std::min(slice, n - offset);
        state.processSlice(advanced(inputs, offset).data(), advanced(outputs, offset).data(), length);
        offset += length;
    } while (offset < n);
}

void ModelProcessor::Impl::processSlice(const float* const* inputs, float* const* outputs, int n) noexcept
{
    fillNetworkInputs(inputs, n);
    limitNetworkInputs();
    if (!enabled) {
        passThrough(inputs, outputs, n);
        return;
    }
    // A channel with input and output always writes its n samples, even when a small block at
    // another rate gave its network no new sample.
    const PerChannel<bool> active{inputs[0] != nullptr && outputs[0] != nullptr,
                                  inputs[1] != nullptr && outputs[1] != nullptr};
    runNetworks(active);
    for (int channel = 0; channel < 2; ++channel)
        if (active[channel])
            gateChannel(channel, inputs[channel], outputs[channel], n);
}

void ModelProcessor::setEnabled(bool enabled) noexcept
{
    impl->enabled = enabled;
}

void ModelProcessor::setInputLimiterThreshold(float threshold) noexcept
{
    impl->limiterThreshold = threshold;
}

} // namespace Varnholt
