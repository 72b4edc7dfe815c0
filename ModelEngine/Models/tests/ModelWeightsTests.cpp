/*
 * Checks the two embedded weight documents against output computed by the training tool, and
 * checks how each shapes a tone. The first two suites load networks directly and compare x +
 * network(x) with the reference: sample by sample, then in 512-sample stereo pairs at each kernel
 * width. The last fixture loads both documents into a two-slot MultiModelProcessor at 44.1 kHz,
 * plays a settled tone through each slot, and measures harmonics and level over a window of whole
 * periods. The reference JSON is parsed once and shared by every test.
 */
#include "BinaryData.h"
#include "ModelEngine/MultiModelProcessor.h"
#include "ModelEngine/tests/EngineFactory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

using namespace ModelEngineTesting;

namespace {

// One embedded document, with the reference key it is checked against (fileName) and the slot it
// takes in the fixture.
struct EmbeddedModel {
    const char* name;
    const char* fileName;
    const char* bytes;
    std::uint32_t size;
    int slot;
    // The kernel's make-up gain after this model.
    float makeUpGain;
};

const EmbeddedModel modelA{"modelA", "model7.json", BinaryData::model7_json, BinaryData::model7_jsonSize, 0, 4.0f};
const EmbeddedModel modelB{"modelB", "model2.json", BinaryData::model2_json, BinaryData::model2_jsonSize, 1, 1.6f};

// The size bounds the copy, so no terminating NUL is relied on.
std::string text(const EmbeddedModel& model)
{
    return {model.bytes, model.size};
}

// Validation input and each network's output (x + network(x)) as the training tool computed them.
const nlohmann::json& reference()
{
    // Parsed on first use and kept for the run. A missing or malformed file throws out of the
    // first test that asks for it.
    static const nlohmann::json document = [] {
        std::ifstream file(std::string(ZENTROPE_TEST_DATA_DIR) + "/tests/reference-output.json");
        return nlohmann::json::parse(file);
    }();
    return document;
}

std::string modelName(const testing::TestParamInfo<EmbeddedModel>& info)
{
    return info.param.name;
}

class TrainedNetwork : public testing::TestWithParam<EmbeddedModel> {};

TEST_P(TrainedNetwork, agreesWithTheTrainingToolSampleForSample)
{
    const auto input = reference().at("input").get<std::vector<float>>();
    const auto expected = reference().at(GetParam().fileName).get<std::vector<float>>();
    ASSERT_EQ(input.size(), expected.size());
    // At least four blocks of 512, so the block test crosses several block boundaries.
    ASSERT_GE(input.size(), 2048u);

    const auto network = loadedNetwork(text(GetParam()));
    float largest = 0.0f;
    for (std::size_t i = 0; i < input.size(); ++i) {
        // processSample gives network(x) alone, so the dry sample is added to match the
        // reference's x + network(x).
        const float y = input[i] + network->processSample(input[i]);
        SCOPED_TRACE(i);
        ASSERT_NEAR(y, expected[i], 1e-4f);
        largest = std::max(largest, std::abs(y - expected[i]));
    }
    // Records the worst error as a test property with two decimals, e.g. 3.05e-05.
    std::array<char, 16> figure{};
    std::snprintf(figure.data(), figure.size(), "%.2e", static_cast<double>(largest));
    RecordProperty("largestDifference", figure.data());
}

INSTANTIATE_TEST_SUITE_P(EmbeddedDocuments, TrainedNetwork, testing::Values(modelA, modelB), modelName);

class TrainedNetworkAtEachWidth : public testing::TestWithParam<std::tuple<EmbeddedModel, Varnholt::VectorWidth>> {};

// Both kernel widths against the same fixture, a stereo pair of networks in blocks of 512.
TEST_P(TrainedNetworkAtEachWidth, agreesWithTheTrainingToolInBlocks)
{
    const auto& [model, width] = GetParam();
    // A width that runnableWidth does not return unchanged cannot run here, so the case is skipped
    // rather than failed.
    if (Varnholt::runnableWidth(width) != width)
        GTEST_SKIP() << "this processor cannot run the wide kernels";
    const auto input = reference().at("input").get<std::vector<float>>();
    const auto expected = reference().at(model.fileName).get<std::vector<float>>();
    const std::string document = text(model);
    std::array<std::unique_ptr<Varnholt::GruAmpModel>, 2> pair;
    for (auto& network : pair) {
        // Each network is built from its own parse of the same document, so both lanes start with
        // identical weights.
        network = std::make_unique<Varnholt::GruAmpModel>(width);
        Varnholt::loadGruAmpModel(Varnholt::parseModelDocument(document.data(), document.size()), *network);
    }
    std::vector<float> left(input.size()), right(input.size());
    constexpr std::size_t block = 512;
    for (std::size_t start = 0; start < input.size(); start += block) {
        // The last block is shorter when the input length is not a multiple of 512.
        const auto frames = static_cast<int>(std::min(block, input.size() - start));
        // Both lanes get the same input. The left must then match the reference, and the right
        // must equal the left bit for bit.
        Varnholt::GruAmpModel::processBlockPair(*pair[0], *pair[1], input.data() + start, input.data() + start,
                                                left.data() + start, right.data() + start, frames);
    }
    for (std::size_t i = 0; i < input.size(); ++i) {
        ASSERT_NEAR(input[i] + left[i], expected[i], 1e-4f) << "sample " << i;
        ASSERT_EQ(left[i], right[i]) << "sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EmbeddedDocuments, TrainedNetworkAtEachWidth,
                         testing::Combine(testing::Values(modelA, modelB),
                                          testing::Values(Varnholt::VectorWidth::baseline, Varnholt::VectorWidth::wide)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Varnholt::VectorWidth::wide ? "Wide" : "Baseline");
                         });

// A 220.5 Hz tone at -12 dBFS: exactly 100 periods in the 20,000-sample analysis window.
constexpr double sampleRate = 44100.0;
constexpr int blockFrames = 512;
constexpr int period = 200;
// 20,000 samples, or 100 whole periods of 200 samples, so each harmonic falls exactly on one DFT
// bin.
constexpr int window = 100 * period;
// A quarter second of output is dropped before analysis so that signal state can settle.
constexpr int settle = 11025;
// 20 log10 0.25 is about -12.04 dBFS.
constexpr float toneAmplitude = 0.25f;

struct ToneThroughSlot {
    std::vector<float> input;
    std::vector<float> output;
};

ToneThroughSlot playToneThroughSlot(Varnholt::MultiModelProcessor& slots, int slot)
{
    // reset clears every slot's signal state, so each tone starts alike. A fade of 0 switches at
    // once, so no dry input is mixed in.
    slots.reset();
    slots.setActiveModel(slot, 0);
    ToneThroughSlot tone{sine(settle + window, sampleRate / period, sampleRate, toneAmplitude), {}};
    tone.output = tone.input;
    // The right channel gets its own copy so both channels run, though only the left is kept.
    // Processing is in place.
    std::vector<float> right = tone.input;
    for (std::size_t start = 0; start < tone.output.size(); start += blockFrames) {
        const auto frames = static_cast<int>(std::min<std::size_t>(blockFrames, tone.output.size() - start));
        float* channels[] = {tone.output.data() + start, right.data() + start};
        slots.processStereo(channels, channels, frames);
    }
    // Both vectors lose the same leading samples, so input and output stay aligned over the
    // window.
    tone.input.erase(tone.input.begin(), tone.input.begin() + settle);
    tone.output.erase(tone.output.begin(), tone.output.begin() + settle);
    return tone;
}

// Magnitude of harmonic k of the window's fundamental.
double harmonic(const std::vector<float>& signal, int k)
{
    std::complex<double> sum;
    // Because the signal holds whole periods, i % period gives the same phase as i. Scaling by 2/N
    // turns the bin into an amplitude: the input tone gives 0.25 at k = 1.
    for (std::size_t i = 0; i < signal.size(); ++i)
        sum += static_cast<double>(signal[i]) *
               std::polar(1.0, -2.0 * std::numbers::pi * k * static_cast<double>(i % period) / period);
    return std::abs(sum) * 2.0 / static_cast<double>(signal.size());
}

double rms(const std::vector<float>& signal)
{
    double sum = 0.0;
    for (const float s : signal)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(signal.size()));
}

struct Spectrum {
    // Energy of harmonics 2 to 40 over that of the fundamental.
    double distortion;
    // Share of the harmonics' energy above 2.6 kHz (harmonics 12 to 40).
    double brightness;
    // Second harmonic over third: the mark of an asymmetric curve.
    double evenOverOdd;
};

Spectrum spectrum(const std::vector<float>& signal)
{
    // Index 0 stays unused so that energy[k] belongs to harmonic k. Harmonic 40 lies at 8,820 Hz.
    std::vector<double> energy(41);
    for (int k = 1; k <= 40; ++k)
        energy[static_cast<std::size_t>(k)] = std::pow(harmonic(signal, k), 2.0);
    double harmonics = 0.0;
    double high = 0.0;
    for (int k = 2; k <= 40; ++k) {
        harmonics += energy[static_cast<std::size_t>(k)];
        // Harmonic 12 lies at 2,646 Hz, the first above 2.6 kHz.
        high += k >= 12 ? energy[static_cast<std::size_t>(k)] : 0.0;
    }
    // The square root makes evenOverOdd an amplitude ratio: energies 0.01 and 0.04 give 0.5.
    return {harmonics / energy[1], high / harmonics, std::sqrt(energy[2] / energy[3])};
}

class EmbeddedModelSlots : public testing::Test {
protected:
    EmbeddedModelSlots()
    {
        // Standard error is captured during the loads, so a refused document, which ModelProcessor
        // reports there, shows up in loadReport.
        testing::internal::CaptureStderr();
        for (const EmbeddedModel& model : {modelA, modelB})
            slots.loadModel(model.slot, model.bytes, model.size);
        loadReport = testing::internal::GetCapturedStderr();
        // Set up at 44.1 kHz, the network's own rate, so no resampling takes part.
        slots.setupProcessing(sampleRate, blockFrames);
        slots.setInputLimiterThreshold(0.95f);
    }

    // Make-up gains are never set here, so each slot plays at gain 1 and the level test applies
    // model.makeUpGain itself.
    Varnholt::MultiModelProcessor slots{2};
    std::string loadReport;
};

TEST_F(EmbeddedModelSlots, loadWithoutAComplaintAndShapeAToneEachInItsOwnWay)
{
    EXPECT_EQ(loadReport, "");
    const ToneThroughSlot a = playToneThroughSlot(slots, modelA.slot);
    const ToneThroughSlot b = playToneThroughSlot(slots, modelB.slot);
    for (const auto* tone : {&a, &b}) {
        ASSERT_TRUE(std::all_of(tone->output.begin(), tone->output.end(), [](float s) { return std::isfinite(s); }));
        // A slot whose document was refused would pass the tone through untouched.
        EXPECT_GT(spectrum(tone->output).distortion, 0.01);
    }
    const Spectrum warm = spectrum(a.output);
    const Spectrum fuzz = spectrum(b.output);
    // Model B must distort and brighten the tone at least twice as much as model A. Model A must
    // keep a second harmonic of at least 0.3 of its third.
    EXPECT_GT(fuzz.distortion, 2.0 * warm.distortion);
    EXPECT_GT(fuzz.brightness, 2.0 * warm.brightness);
    EXPECT_GT(warm.evenOverOdd, 0.3);
}

// After the kernel's make-up gain a -12 dBFS tone comes out about as loud as it went in.
TEST_F(EmbeddedModelSlots, leaveAToneAtAboutItsOwnLevelAfterTheMakeUpGain)
{
    for (const EmbeddedModel& model : {modelA, modelB}) {
        SCOPED_TRACE(model.name);
        const ToneThroughSlot tone = playToneThroughSlot(slots, model.slot);
        // Model A's gain of 4.0 adds 12.04 dB, so its raw output must be about 12 dB below the
        // input for the change to land within 3 dB of 0.
        const double change = 20.0 * std::log10(model.makeUpGain * rms(tone.output) / rms(tone.input));
        EXPECT_NEAR(change, 0.0, 3.0);
    }
}

} // namespace
