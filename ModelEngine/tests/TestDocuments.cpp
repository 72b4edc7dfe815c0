/*
 * Builds network weight sets for the engine's tests and turns them into weight documents.
 * randomWeights draws every value from one seeded generator in a fixed order, so a seed always
 * gives the same weights. constantOutputWeights builds a network that is all zeros except the
 * output bias. documentJson maps either set onto the document's keys, and documentText serialises
 * that JSON.
 */
#include "ModelEngine/tests/TestDocuments.h"

#include <random>

namespace ModelEngineTesting {
namespace {

// Every call draws from the one generator it holds, so the order of the calls decides which values
// each array receives.
class WeightSource {
public:
    explicit WeightSource(unsigned seed) : generator(seed) {}

    std::vector<float> vector(std::size_t size, float scale)
    {
        std::uniform_real_distribution<float> distribution(-scale, scale);
        std::vector<float> values(size);
        for (float& value : values)
            value = distribution(generator);
        return values;
    }

    Rows rows(std::size_t count, std::size_t length, float scale)
    {
        Rows values(count);
        for (auto& row : values)
            row = vector(length, scale);
        return values;
    }

    GruWeights gru(float scale)
    {
        // The members follow GruWeights' order: input rows, recurrent rows, input bias, recurrent
        // bias. The 192 rows are three gates of 64 units each.
        return {rows(192, 64, scale), rows(192, 64, scale), vector(192, scale), vector(192, scale)};
    }

private:
    std::mt19937 generator;
};

} // namespace

DocumentWeights randomWeights(unsigned seed)
{
    WeightSource source(seed);
    DocumentWeights weights;
    // Reordering these calls changes every weight for a given seed. The ranges are ±1 for the
    // input rows, ±0.5 for the input bias, ±0.3 for both GRUs and the output rows, and ±0.1 for
    // the output bias.
    weights.inputWeight = source.rows(64, 1, 1.0f);
    weights.inputBias = source.vector(64, 0.5f);
    weights.gru1 = source.gru(0.3f);
    weights.gru2 = source.gru(0.3f);
    weights.outputWeight = source.rows(1, 64, 0.3f);
    weights.outputBias = source.vector(1, 0.1f);
    return weights;
}

DocumentWeights constantOutputWeights(float outputBias)
{
    // Value-initialised vectors hold zeros. Every gate then sees 0, so r = z = 0.5 and n = tanh(0)
    // = 0, giving h' = 0.5·h. A state that starts at zero stays zero, and the output is just
    // outputBias.
    const GruWeights zeroGru{Rows(192, std::vector<float>(64)), Rows(192, std::vector<float>(64)),
                             std::vector<float>(192), std::vector<float>(192)};
    return {Rows(64, std::vector<float>(1)), std::vector<float>(64), zeroGru, zeroGru,
            Rows(1, std::vector<float>(64)), {outputBias}};
}

nlohmann::ordered_json documentJson(const DocumentWeights& weights)
{
    nlohmann::ordered_json document;
    document["_orig_mod.input_dense.weight"] = weights.inputWeight;
    document["_orig_mod.input_dense.bias"] = weights.inputBias;
    // ordered_json keeps insertion order, so the keys come out in the order they are written here.
    // Each prefix is joined to a suffix, for example "_orig_mod.gru2." + "weight_hh_l0".
    const std::pair<const char*, const GruWeights*> grus[] = {{"_orig_mod.gru.", &weights.gru1},
                                                              {"_orig_mod.gru2.", &weights.gru2}};
    for (const auto& [prefix, gru] : grus) {
        const std::string name(prefix);
        document[name + "weight_ih_l0"] = gru->weightIh;
        document[name + "weight_hh_l0"] = gru->weightHh;
        document[name + "bias_ih_l0"] = gru->biasIh;
        document[name + "bias_hh_l0"] = gru->biasHh;
    }
    document["_orig_mod.output_dense.weight"] = weights.outputWeight;
    document["_orig_mod.output_dense.bias"] = weights.outputBias;
    return document;
}

std::string documentText(const DocumentWeights& weights)
{
    // dump() without an indent gives compact text on one line.
    return documentJson(weights).dump();
}

} // namespace ModelEngineTesting
