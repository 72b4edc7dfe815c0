#include "ZentropeExtension/Kernel/tests/support/ModelDocuments.h"

#include <nlohmann/json.hpp>

#include <array>
#include <random>

namespace {

constexpr int width = 64;
constexpr int gates = 3 * width;

nlohmann::json randomMatrix(std::mt19937& generator, int rows, int columns, float scale)
{
    std::uniform_real_distribution<float> uniform(-scale, scale);
    nlohmann::json matrix = nlohmann::json::array();
    for (int row = 0; row < rows; ++row) {
        nlohmann::json values = nlohmann::json::array();
        for (int column = 0; column < columns; ++column)
            values.push_back(uniform(generator));
        matrix.push_back(std::move(values));
    }
    return matrix;
}

nlohmann::json randomVector(std::mt19937& generator, int size, float scale)
{
    return randomMatrix(generator, 1, size, scale).front();
}

} // namespace

std::string makeModelDocument(std::uint32_t seed)
{
    std::mt19937 generator(seed);
    const float scale = 0.125f; // 1 / sqrt(64)
    nlohmann::json document;
    document["_orig_mod.input_dense.weight"] = randomMatrix(generator, width, 1, 1.0f);
    document["_orig_mod.input_dense.bias"] = randomVector(generator, width, 1.0f);
    for (const char* layer : {"_orig_mod.gru.", "_orig_mod.gru2."}) {
        const std::string prefix = layer;
        document[prefix + "weight_ih_l0"] = randomMatrix(generator, gates, width, scale);
        document[prefix + "weight_hh_l0"] = randomMatrix(generator, gates, width, scale);
        document[prefix + "bias_ih_l0"] = randomVector(generator, gates, scale);
        document[prefix + "bias_hh_l0"] = randomVector(generator, gates, scale);
    }
    document["_orig_mod.output_dense.weight"] = randomMatrix(generator, 1, width, scale);
    document["_orig_mod.output_dense.bias"] = randomVector(generator, 1, scale);
    return document.dump();
}

ModelDocument testModelDocument(std::size_t slot)
{
    static const std::array<std::string, 2> documents{makeModelDocument(7), makeModelDocument(2)};
    const std::string& document = documents.at(slot);
    return {document.data(), static_cast<std::uint32_t>(document.size())};
}
