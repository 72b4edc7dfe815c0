#pragma once

#include "ModelEngine/GruAmpModel.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace Varnholt {

// Weight documents: one JSON object of a trained network's parameters, keys beginning
// "_orig_mod.". Everything here runs at load time and throws on a bad document: the JSON
// library's exceptions, or std::length_error for an array of the wrong shape.

// Parses bytes [data, data + size) as one document: exceptions on, comments not allowed.
// Nothing past data + size is read.
nlohmann::json parseModelDocument(const char* data, std::size_t size);

// Fills the network from a parsed document layer by layer, folds its input layer into the first
// GRU layer and clears its recurrent state. A failure part way leaves the layers read before it
// with their new weights, and the fold as it was.
void loadGruAmpModel(const nlohmann::json& document, GruAmpModel& network);

// The input dense layer from prefix + "weight" (64 rows of at least 1) and prefix + "bias".
void loadDenseInput(const nlohmann::json& document, const std::string& prefix, InputDenseLayer& layer);

// A GRU layer from prefix + "weight_ih_l" + index and the like. The document's gate rows run
// reset, update, candidate; the layer's run update, reset, candidate.
void loadGruLayer(const nlohmann::json& document, const std::string& prefix, GruLayer& layer, int index);

// The output dense layer from prefix + "weight" (a first row of at least 64) and prefix + "bias".
void loadDenseOutput(const nlohmann::json& document, const std::string& prefix, OutputDenseLayer& layer);

// C columns of R values from R rows of C, C being the length of the first row. Rows of unequal
// length are refused with std::length_error.
std::vector<std::vector<float>> transposeRows(const std::vector<std::vector<float>>& rows);

} // namespace Varnholt
