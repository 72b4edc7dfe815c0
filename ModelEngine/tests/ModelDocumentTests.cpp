/*
 * Tests loading a GruAmpModel from its JSON document, and how ModelProcessor reports and survives
 * a failed load. A document is parsed with parseModelDocument and loaded with loadGruAmpModel; the
 * first tests vary the key order, reload over a network that has been used, and remove a key that
 * is read part way through. FailedLoad runs every broken document through loadModel after a good
 * load, compares the single line written to stderr, and requires the processor to pass audio
 * through unchanged afterwards. The last tests cover runReportingLoadFailure's messages and check
 * that loadModel reads no byte past the length it is given.
 */
#include "ModelEngine/LoadReport.h"
#include "ModelEngine/ModelDocument.h"
#include "ModelEngine/tests/EngineFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>

using namespace ModelEngineTesting;
using Varnholt::GruAmpModel;

namespace {

// The extended hidden matrix holds the hidden weights and, in column hiddenSize, the hidden
// biases, as the failure test below relies on.
void expectLayersEqual(const Varnholt::GruLayer& actual, const Varnholt::GruLayer& expected)
{
    EXPECT_EQ(actual.extendedInputMatrix, expected.extendedInputMatrix);
    EXPECT_EQ(actual.extendedHiddenMatrix, expected.extendedHiddenMatrix);
}

void expectWeightsEqual(const GruAmpModel& actual, const GruAmpModel& expected)
{
    EXPECT_EQ(actual.inputLayer.weights, expected.inputLayer.weights);
    expectLayersEqual(actual.gru1, expected.gru1);
    expectLayersEqual(actual.gru2, expected.gru2);
    EXPECT_EQ(actual.outputLayer.weights, expected.outputLayer.weights);
    EXPECT_EQ(actual.outputLayer.bias, expected.outputLayer.bias);
}

TEST(ModelDocument, keysInAnotherOrderAndUnknownKeysLoadTheSameWeights)
{
    const DocumentWeights weights = randomWeights(11);
    const nlohmann::ordered_json shipped = documentJson(weights);
    nlohmann::ordered_json reordered;
    // An unknown key, placed first, must be ignored.
    reordered["_orig_mod.training_step"] = 1234;
    std::vector<std::string> keys;
    for (const auto& item : shipped.items())
        keys.push_back(item.key());
    // Reversing and then rotating by five reorders the keys; the assertion below confirms that the
    // text really differs from the shipped one.
    std::reverse(keys.begin(), keys.end());
    std::rotate(keys.begin(), keys.begin() + 5, keys.end());
    for (const auto& key : keys)
        reordered[key] = shipped[key];
    ASSERT_NE(reordered.dump(), shipped.dump());

    expectWeightsEqual(*loadedNetwork(reordered.dump()), *loadedNetwork(shipped.dump()));
}

TEST(ModelDocument, reloadingGivesTheSameWeightsAndClearsTheRecurrentStateAgain)
{
    const std::string text = documentText(randomWeights(12));
    const auto network = loadedNetwork(text);
    const std::vector<float> input = variedSignal(500, 12);
    std::vector<float> first;
    for (const float x : input)
        first.push_back(network->processSample(x));

    const auto reference = loadedNetwork(text);
    // Loads again into the network that has just processed audio; the replay below matches bit for
    // bit only if the load also reset its recurrent state.
    Varnholt::loadGruAmpModel(Varnholt::parseModelDocument(text.data(), text.size()), *network);
    expectWeightsEqual(*network, *reference);
    for (std::size_t i = 0; i < input.size(); ++i)
        ASSERT_EQ(network->processSample(input[i]), first[i]) << "sample " << i;
}

TEST(ModelDocument, failurePartWayKeepsTheLayersReadBeforeIt)
{
    const DocumentWeights weights = randomWeights(13);
    nlohmann::ordered_json document = documentJson(weights);
    // This is the hidden-bias key of the second recurrent layer, so the load fails after gru2's
    // other entries are read but before the output layer is read.
    document.erase("_orig_mod.gru2.bias_hh_l0");
    const std::string text = document.dump();
    const auto complete = loadedNetwork(documentText(weights));

    const auto network = std::make_unique<GruAmpModel>();
    EXPECT_THROW(Varnholt::loadGruAmpModel(Varnholt::parseModelDocument(text.data(), text.size()), *network),
                 nlohmann::json::out_of_range);

    EXPECT_EQ(network->inputLayer.weights, complete->inputLayer.weights);
    expectLayersEqual(network->gru1, complete->gru1);
    EXPECT_EQ(network->gru2.extendedInputMatrix, complete->gru2.extendedInputMatrix);
    // In each row, columns 0 to hiddenSize - 1 hold the hidden weights, which were already read;
    // column hiddenSize holds the biases that the missing key would have filled, and these stay 0.
    for (int row = 0; row < Varnholt::gateRows; ++row) {
        for (int column = 0; column < Varnholt::hiddenSize; ++column)
            ASSERT_EQ(network->gru2.extendedHiddenMatrix(row, column), complete->gru2.extendedHiddenMatrix(row, column));
        ASSERT_EQ(network->gru2.extendedHiddenMatrix(row, Varnholt::hiddenSize), 0.0f)
            << "the missing biases stay as they were";
    }
    EXPECT_TRUE(network->outputLayer.weights.isZero()) << "the output layer is read after the failure";
}

TEST(ModelDocument, transposeRowsTurnsRowsIntoColumnsAndRefusesUnequalRows)
{
    using Varnholt::transposeRows;
    // An empty input gives an empty result; a row shorter or longer than the first throws
    // length_error.
    EXPECT_TRUE(transposeRows({}).empty());
    EXPECT_EQ(transposeRows({{1, 2, 3}, {4, 5, 6}}), (Rows{{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_THROW(transposeRows({{1, 2}, {3}}), std::length_error);
    EXPECT_THROW(transposeRows({{1, 2}, {3, 4, 5}}), std::length_error);
}

// The lines a failed load writes, and that a failed load leaves the processor passing audio through.
struct FailureCase {
    const char* name;
    // The bytes to load; null data stands for a null pointer.
    std::function<std::string()> bytes;
    // The expected line without its newline; empty to take the parser's own message.
    std::string line;
    // These flags replace the data pointer with null or the size with 0, while the bytes are still
    // built as usual.
    bool nullData = false;
    bool zeroSize = false;
};

nlohmann::ordered_json shippedDocument()
{
    // The fixed seed gives the same document on every call, so each case changes a known good
    // document.
    return documentJson(randomWeights(14));
}

std::string withChange(const std::function<void(nlohmann::ordered_json&)>& change)
{
    nlohmann::ordered_json document = shippedDocument();
    change(document);
    return document.dump();
}

// Every line from a failed parse or load begins with this prefix; the null-or-zero-size check
// writes a different line without it.
const std::string prefix = "ModelProcessor: Failed to load model: ";

// The cases cover null or empty input, unparseable text, a missing key, wrong JSON types, wrong
// bias and row counts, a short row, and a row longer than row 0, which is reported against row 0
// rather than against an expected length.
const FailureCase failureCases[] = {
    {"nullData", [] { return shippedDocument().dump(); }, "ModelProcessor: Data is null or size is 0", true},
    {"zeroSize", [] { return shippedDocument().dump(); }, "ModelProcessor: Data is null or size is 0", false, true},
    {"truncatedText", [] { return shippedDocument().dump().substr(0, 5000); }, ""},
    {"commentBeforeTheObject", [] { return "// model 7\n" + shippedDocument().dump(); }, ""},
    {"missingKey", [] { return withChange([](auto& d) { d.erase("_orig_mod.gru2.bias_hh_l0"); }); },
     prefix + "[json.exception.out_of_range.403] key '_orig_mod.gru2.bias_hh_l0' not found"},
    {"notAnObject", [] { return std::string("[1, 2, 3]"); },
     prefix + "[json.exception.type_error.304] cannot use at() with array"},
    {"stringForAnArray", [] { return withChange([](auto& d) { d["_orig_mod.input_dense.bias"] = "zeros"; }); },
     prefix + "[json.exception.type_error.302] type must be array, but is string"},
    {"numbersForRows",
     [] { return withChange([](auto& d) { d["_orig_mod.input_dense.weight"] = std::vector<float>(64, 0.5f); }); },
     prefix + "[json.exception.type_error.302] type must be array, but is number"},
    {"tooFewBiases",
     [] { return withChange([](auto& d) { d["_orig_mod.input_dense.bias"] = std::vector<float>(63, 0.5f); }); },
     prefix + "_orig_mod.input_dense.bias holds 63 values, expected 64"},
    {"tooFewGateBiases",
     [] { return withChange([](auto& d) { d["_orig_mod.gru2.bias_hh_l0"] = std::vector<float>(191, 0.5f); }); },
     prefix + "_orig_mod.gru2.bias_hh_l0 holds 191 values, expected 192"},
    {"tooFewGateRows", [] { return withChange([](auto& d) { d["_orig_mod.gru.weight_ih_l0"].erase(191); }); },
     prefix + "_orig_mod.gru.weight_ih_l0 holds 191 rows, expected 192"},
    {"shortGateRow", [] { return withChange([](auto& d) { d["_orig_mod.gru2.weight_hh_l0"][7].erase(63); }); },
     prefix + "_orig_mod.gru2.weight_hh_l0 holds a row of 63 values, expected 64"},
    {"longGateRow", [] { return withChange([](auto& d) { d["_orig_mod.gru.weight_hh_l0"][5].push_back(0.5f); }); },
     prefix + "rows of unequal length: row 5 holds 65 values, row 0 holds 64"},
    {"shortOutputRow",
     [] { return withChange([](auto& d) { d["_orig_mod.output_dense.weight"][0].erase(63); }); },
     prefix + "_orig_mod.output_dense.weight holds a first row of 63 values, expected 64"},
    {"emptyOutputBias",
     [] { return withChange([](auto& d) { d["_orig_mod.output_dense.bias"] = nlohmann::ordered_json::array(); }); },
     prefix + "_orig_mod.output_dense.bias holds 0 values, expected 1"},
};

class FailedLoad : public testing::TestWithParam<FailureCase> {};

TEST_P(FailedLoad, writesItsLineAndLeavesTheProcessorPassingAudioThrough)
{
    const FailureCase& failure = GetParam();
    const std::string bytes = failure.bytes();
    std::string expectedLine = failure.line;
    // Parses the same bytes with nlohmann::json to get the exact message it gives; FAIL ends the
    // test if they parse after all.
    if (expectedLine.empty()) {
        try {
            [[maybe_unused]] const auto parsed = nlohmann::json::parse(bytes);
            FAIL() << "the text should not parse";
        } catch (const nlohmann::json::parse_error& error) {
            expectedLine = prefix + error.what();
        }
    }

    // A good model first, so the failure has something to undo.
    const std::string good = shippedDocument().dump();
    Varnholt::ModelProcessor processor;
    processor.loadModel(good.data(), static_cast<std::uint32_t>(good.size()));
    // Set up for 256-frame blocks, to match the 256-sample tones checked below.
    processor.setupProcessing(44100.0, 256);

    // Only the failing load is captured, so the expectation is exactly one line with its newline.
    testing::internal::CaptureStderr();
    processor.loadModel(failure.nullData ? nullptr : bytes.data(),
                        failure.zeroSize ? 0u : static_cast<std::uint32_t>(bytes.size()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expectedLine + "\n");

    // Exact equality: after the failed load, no model may alter the signal.
    expectOutputEqualsInput(processor, sine(256, 440.0, 44100.0, 0.5f), sine(256, 330.0, 44100.0, 0.5f));
}

INSTANTIATE_TEST_SUITE_P(EveryFailure, FailedLoad, testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadReport, anythingThrownThatIsNotAStandardExceptionIsReportedAsUnknown)
{
    testing::internal::CaptureStderr();
    // A thrown int still gives false and an unknown-error line, a standard exception gives the
    // prefix and its what() text, and success writes nothing, so stderr holds exactly two lines.
    EXPECT_FALSE(Varnholt::runReportingLoadFailure([] { throw 42; }));
    EXPECT_FALSE(Varnholt::runReportingLoadFailure([] { throw std::runtime_error("no weights"); }));
    EXPECT_TRUE(Varnholt::runReportingLoadFailure([] {}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ModelProcessor: Failed to load model (unknown error)\n" +
                                                          prefix + "no weights\n");
}

// Runs 256 stereo samples of a fixed tone through the processor.
std::vector<float> processTone(Varnholt::ModelProcessor& processor)
{
    const std::vector<float> left = sine(256, 440.0, 44100.0, 0.5f);
    std::vector<float> out(512);
    const float* inputs[] = {left.data(), left.data()};
    float* outputs[] = {out.data(), out.data() + 256};
    processor.processStereo(inputs, outputs, 256);
    return out;
}

TEST(ModelDocument, bytesPastTheGivenLengthAreNeverRead)
{
    const std::string text = shippedDocument().dump();
    // A buffer of exactly the text's length with no terminator after it, so any read past the
    // given length would leave the allocation.
    const auto exact = std::make_unique<char[]>(text.size());
    std::memcpy(exact.get(), text.data(), text.size());
    // Trailing text that would fail to parse, or would change a weight, if it were read.
    const std::string withGarbage = text + "}, \"_orig_mod.gru.weight_ih_l0\": 7 } garbage \xff";

    Varnholt::ModelProcessor fromExact;
    fromExact.loadModel(exact.get(), static_cast<std::uint32_t>(text.size()));
    Varnholt::ModelProcessor fromGarbage;
    fromGarbage.loadModel(withGarbage.data(), static_cast<std::uint32_t>(text.size()));
    const std::vector<float> expected = processTone(fromExact);
    EXPECT_EQ(processTone(fromGarbage), expected);
    // A default processor passes the tone through, so a different result shows that the model
    // really loaded and that both loads did not simply fail.
    EXPECT_NE(expected, processTone(*std::make_unique<Varnholt::ModelProcessor>())) << "the model should be loaded";

    testing::internal::CaptureStderr();
    Varnholt::ModelProcessor oneShort;
    // Dropping the last byte, the document's closing brace, must make the parse fail.
    oneShort.loadModel(exact.get(), static_cast<std::uint32_t>(text.size() - 1));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("parse error"), std::string::npos);
}

} // namespace
