#pragma once

#include "ModelEngine/GruAmpModel.h"
#include "ModelEngine/ModelDocument.h"
#include "ModelEngine/ModelProcessor.h"
#include "ModelEngine/tests/TestDocuments.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace ModelEngineTesting {

// Processes one block of left and right out of place and expects it to come out unchanged.
template <typename Processor>
void expectOutputEqualsInput(Processor& processor, const std::vector<float>& left, const std::vector<float>& right)
{
    std::vector<float> outLeft(left.size()), outRight(right.size());
    const float* inputs[] = {left.data(), right.data()};
    float* outputs[] = {outLeft.data(), outRight.data()};
    processor.processStereo(inputs, outputs, static_cast<int>(left.size()));
    EXPECT_EQ(outLeft, left);
    EXPECT_EQ(outRight, right);
}

// A network loaded from a document's text.
inline std::unique_ptr<Varnholt::GruAmpModel> loadedNetwork(const std::string& text)
{
    auto network = std::make_unique<Varnholt::GruAmpModel>();
    Varnholt::loadGruAmpModel(Varnholt::parseModelDocument(text.data(), text.size()), *network);
    return network;
}

// A processor loaded from a document's text and set up.
inline std::unique_ptr<Varnholt::ModelProcessor> makeProcessor(const std::string& text, double sampleRate,
                                                               int maximumFrames)
{
    auto processor = std::make_unique<Varnholt::ModelProcessor>();
    processor->loadModel(text.data(), static_cast<std::uint32_t>(text.size()));
    processor->setupProcessing(sampleRate, maximumFrames);
    return processor;
}

// Varied audio from a seed: a rising sine sweep, seeded noise, silence, a loud burst and DC steps,
// in 1,000-sample sections.
inline std::vector<float> variedSignal(std::size_t length, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    std::vector<float> signal(length);
    double phase = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t section = (i / 1000) % 5;
        phase += 2.0 * std::numbers::pi * (50.0 + 0.5 * static_cast<double>(i % 10000)) / 44100.0;
        switch (section) {
        case 0: signal[i] = 0.6f * static_cast<float>(std::sin(phase)); break;
        case 1: signal[i] = 0.3f * noise(generator); break;
        case 2: signal[i] = 0.0f; break;
        case 3: signal[i] = 3.0f * static_cast<float>(std::sin(phase)) + 0.5f * noise(generator); break;
        default: signal[i] = (i / 250) % 2 == 0 ? 0.8f : -0.4f; break;
        }
    }
    return signal;
}

// amplitude * sin(2 pi frequency i / sampleRate), i from 0.
inline std::vector<float> sine(std::size_t length, double frequency, double sampleRate, float amplitude)
{
    std::vector<float> signal(length);
    for (std::size_t i = 0; i < length; ++i)
        signal[i] = amplitude *
                    static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate));
    return signal;
}

} // namespace ModelEngineTesting
