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
    void fillNetworkInputs(const float* const* inputs, int n) noexcept;
    void limitNetworkInputs() noexcept;
    void runNetworks(const PerChannel<bool>& active) noexcept;
    void gateChannel(int channel, const float* input, float* output, int n) noexcept;
};

namespace {

// y[i] = b[i] + network(b[i]) for i in [from, to).
void runOneNetwork(GruAmpModel& network, const float* b, float* y, std::size_t from, std::size_t to) noexcept
{
    for (std::size_t i = from; i < to; ++i)
        y[i] = b[i] + network.processSample(b[i]);
}

// Only a block beyond the set-up maximum needs more room, which allocates.
void growTo(std::vector<float>& buffer, std::size_t size) noexcept
{
    if (buffer.size() < size)
        buffer.resize(size);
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
// samples; a channel with more samples, or running alone, finishes on its own.
void ModelProcessor::Impl::runNetworks(const PerChannel<bool>& active) noexcept
{
    PerChannel<std::size_t> counts{};
    for (int channel = 0; channel < 2; ++channel) {
        if (active[channel]) {
            counts[channel] = networkInputs[channel].size();
            growTo(networkOutputs[channel], counts[channel]);
        }
    }
    std::size_t together = 0;
    if (counts[0] > 0 && counts[1] > 0) {
        together = std::min(counts[0], counts[1]);
        const float* bLeft = networkInputs[0].data();
        const float* bRight = networkInputs[1].data();
        float* yLeft = networkOutputs[0].data();
        float* yRight = networkOutputs[1].data();
        for (std::size_t i = 0; i < together; ++i) {
            const auto out = GruAmpModel::processSamplePair(*networks[0], *networks[1], bLeft[i], bRight[i]);
            yLeft[i] = bLeft[i] + out.left;
            yRight[i] = bRight[i] + out.right;
        }
    }
    for (int channel = 0; channel < 2; ++channel)
        if (counts[channel] > together)
            runOneNetwork(*networks[channel], networkInputs[channel].data(), networkOutputs[channel].data(), together,
                          counts[channel]);
}

void ModelProcessor::Impl::gateChannel(int channel, const float* input, float* output, int n) noexcept
{
    const float* source = networkOutputs[channel].data();
    if (!atNetworkRate()) {
        std::vector<float>& hostRate = hostRateOutputs[channel];
        growTo(hostRate, static_cast<std::size_t>(n));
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
    state.fillNetworkInputs(inputs, n);
    state.limitNetworkInputs();
    if (!state.enabled) {
        passThrough(inputs, outputs, n);
        return;
    }
    // A channel with input and output always writes its n samples, even when a small block at
    // another rate gave its network no new sample.
    const PerChannel<bool> active{inputs[0] != nullptr && outputs[0] != nullptr,
                                  inputs[1] != nullptr && outputs[1] != nullptr};
    state.runNetworks(active);
    for (int channel = 0; channel < 2; ++channel)
        if (active[channel])
            state.gateChannel(channel, inputs[channel], outputs[channel], n);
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
