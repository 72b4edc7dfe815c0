#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace ModelEngineTesting {

using Rows = std::vector<std::vector<float>>;

// One GRU layer's weights as a weight document holds them: gate rows reset, update, candidate.
struct GruWeights {
    Rows weightIh; // 192 rows of 64
    Rows weightHh; // 192 rows of 64
    std::vector<float> biasIh; // 192
    std::vector<float> biasHh; // 192
};

// A whole network's weights in the document's layout.
struct DocumentWeights {
    Rows inputWeight; // 64 rows of 1
    std::vector<float> inputBias; // 64
    GruWeights gru1;
    GruWeights gru2;
    Rows outputWeight; // 1 row of 64
    std::vector<float> outputBias; // 1
};

// Uniform random weights from a fixed seed, of a size that makes the recurrent state move.
DocumentWeights randomWeights(unsigned seed);

// Every weight zero except the output bias: the network then returns outputBias for any input.
DocumentWeights constantOutputWeights(float outputBias);

// The document's twelve keys, in the order the shipped documents list them.
nlohmann::ordered_json documentJson(const DocumentWeights& weights);

// The document as text.
std::string documentText(const DocumentWeights& weights);

} // namespace ModelEngineTesting
