/*
 * Parses a JSON weight document and copies its tensors into a GruAmpModel's layers, checking sizes
 * as it goes. Each reader fetches a tensor by key and throws std::length_error when it holds fewer
 * values than the layer needs; values beyond that are ignored. A missing key or a wrong value type
 * throws from nlohmann::json. Gate tensors are transposed and reordered into the layer's update,
 * reset, candidate order before they enter the gate matrices.
 */
#include "ModelEngine/ModelDocument.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

namespace Varnholt {
namespace {

using Rows = std::vector<std::vector<float>>;

std::vector<float> readVector(const nlohmann::json& document, const std::string& key, std::size_t minimumSize)
{
    auto values = document.at(key).get<std::vector<float>>();
    if (values.size() < minimumSize)
        throw std::length_error(key + " holds " + std::to_string(values.size()) + " values, expected " +
                                std::to_string(minimumSize));
    return values;
}

Rows readRows(const nlohmann::json& document, const std::string& key, std::size_t minimumRows,
              std::size_t minimumColumns)
{
    auto rows = document.at(key).get<Rows>();
    if (rows.size() < minimumRows)
        throw std::length_error(key + " holds " + std::to_string(rows.size()) + " rows, expected " +
                                std::to_string(minimumRows));
    for (const auto& row : rows)
        if (row.size() < minimumColumns)
            throw std::length_error(key + " holds a row of " + std::to_string(row.size()) + " values, expected " +
                                    std::to_string(minimumColumns));
    return rows;
}

// The document lists the reset gate before the update gate; the layer wants them the other way.
void exchangeResetAndUpdate(std::vector<float>& gateValues)
{
    // Swaps entries 0 to 63 with entries 64 to 127; entries 128 to 191, the candidate gate, stay
    // in place.
    for (int k = 0; k < hiddenSize; ++k)
        std::swap(gateValues[k], gateValues[hiddenSize + k]);
}

void loadGateMatrix(const nlohmann::json& document, const std::string& key, GateMatrix& matrix)
{
    // Each of the 192 rows needs at least 64 values, and transposeRows then demands that all rows
    // have the same length; column j becomes the 192 gate weights of input element j.
    auto columns = transposeRows(readRows(document, key, gateRows, hiddenSize));
    for (int j = 0; j < hiddenSize; ++j) {
        exchangeResetAndUpdate(columns[j]);
        for (int row = 0; row < gateRows; ++row)
            matrix(row, j) = columns[j][row];
    }
}

void loadGateBiases(const nlohmann::json& document, const std::string& key, GateMatrix& matrix)
{
    auto biases = readVector(document, key, gateRows);
    exchangeResetAndUpdate(biases);
    for (int row = 0; row < gateRows; ++row)
        matrix(row, hiddenSize) = biases[row];
}

} // namespace

nlohmann::json parseModelDocument(const char* data, std::size_t size)
{
    // The arguments mean: no callback, exceptions on malformed input, and comments not accepted.
    return nlohmann::json::parse(data, data + size, nullptr, true, false);
}

void loadGruAmpModel(const nlohmann::json& document, GruAmpModel& network)
{
    loadDenseInput(document, "_orig_mod.input_dense.", network.inputLayer);
    // Both GRU layers read tensors suffixed with index 0, each under its own prefix.
    loadGruLayer(document, "_orig_mod.gru.", network.gru1, 0);
    loadGruLayer(document, "_orig_mod.gru2.", network.gru2, 0);
    loadDenseOutput(document, "_orig_mod.output_dense.", network.outputLayer);
    // Folding reads the input layer and the first GRU layer, so it must follow their loads.
    // Clearing last starts the new weights from a zero hidden state. A throw part way leaves the
    // earlier layers overwritten and the folded vectors as they were.
    network.foldInputLayer();
    network.clearState();
}

void loadDenseInput(const nlohmann::json& document, const std::string& prefix, InputDenseLayer& layer)
{
    // Each of the 64 rows must hold at least one value, and only its first is used as that unit's
    // weight.
    const Rows weights = readRows(document, prefix + "weight", hiddenSize, 1);
    for (int k = 0; k < hiddenSize; ++k)
        layer.weights(0, k) = weights[k][0];
    const std::vector<float> biases = readVector(document, prefix + "bias", hiddenSize);
    for (int k = 0; k < hiddenSize; ++k)
        layer.weights(1, k) = biases[k];
}

void loadGruLayer(const nlohmann::json& document, const std::string& prefix, GruLayer& layer, int index)
{
    const std::string layerIndex = std::to_string(index);
    loadGateMatrix(document, prefix + "weight_ih_l" + layerIndex, layer.extendedInputMatrix);
    loadGateMatrix(document, prefix + "weight_hh_l" + layerIndex, layer.extendedHiddenMatrix);
    loadGateBiases(document, prefix + "bias_ih_l" + layerIndex, layer.extendedInputMatrix);
    loadGateBiases(document, prefix + "bias_hh_l" + layerIndex, layer.extendedHiddenMatrix);
}

void loadDenseOutput(const nlohmann::json& document, const std::string& prefix, OutputDenseLayer& layer)
{
    // Only the first row is checked and read, so any extra rows are ignored.
    const Rows weights = readRows(document, prefix + "weight", 1, 0);
    if (weights.front().size() < static_cast<std::size_t>(hiddenSize))
        throw std::length_error(prefix + "weight holds a first row of " + std::to_string(weights.front().size()) +
                                " values, expected " + std::to_string(hiddenSize));
    for (int k = 0; k < hiddenSize; ++k)
        layer.weights(k) = weights.front()[k];
    layer.bias = readVector(document, prefix + "bias", 1).front();
}

Rows transposeRows(const Rows& rows)
{
    // Row 0 sets the column count, so two rows of three values become three columns of two; an
    // empty input gives an empty result.
    if (rows.empty())
        return {};
    const std::size_t columnCount = rows.front().size();
    Rows columns(columnCount, std::vector<float>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() != columnCount)
            throw std::length_error("rows of unequal length: row " + std::to_string(i) + " holds " +
                                    std::to_string(rows[i].size()) + " values, row 0 holds " +
                                    std::to_string(columnCount));
        for (std::size_t j = 0; j < columnCount; ++j)
            columns[j][i] = rows[i][j];
    }
    return columns;
}

} // namespace Varnholt
