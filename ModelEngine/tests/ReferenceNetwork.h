#pragma once

#include "ModelEngine/tests/TestDocuments.h"

#include <cmath>
#include <vector>

namespace ModelEngineTesting {

// The network written out plainly in double precision from the document's own layout (gate rows
// reset, update, candidate), as the training framework defines its GRU:
//   r = sigma(W_ir x + b_ir + W_hr h + b_hr)
//   z = sigma(W_iz x + b_iz + W_hz h + b_hz)
//   n = tanh(W_in x + b_in + r * (W_hn h + b_hn))
//   h' = (1 - z) * n + z * h
class ReferenceNetwork {
public:
    explicit ReferenceNetwork(const DocumentWeights& weights) : weights(weights) {}

    // The network's output for the next sample (without the input added back).
    double processSample(double x)
    {
        std::vector<double> dense(64);
        for (int k = 0; k < 64; ++k)
            dense[k] = x * weights.inputWeight[k][0] + weights.inputBias[k];
        stepGru(weights.gru1, dense, h1);
        stepGru(weights.gru2, h1, h2);
        double y = weights.outputBias[0];
        for (int k = 0; k < 64; ++k)
            y += weights.outputWeight[0][k] * h2[k];
        return y;
    }

private:
    static double sigma(double v) { return 1.0 / (1.0 + std::exp(-v)); }

    static void stepGru(const GruWeights& gru, const std::vector<double>& input, std::vector<double>& h)
    {
        std::vector<double> gi(192), gh(192);
        for (int row = 0; row < 192; ++row) {
            gi[row] = gru.biasIh[row];
            gh[row] = gru.biasHh[row];
            for (int j = 0; j < 64; ++j) {
                gi[row] += gru.weightIh[row][j] * input[j];
                gh[row] += gru.weightHh[row][j] * h[j];
            }
        }
        for (int k = 0; k < 64; ++k) {
            const double r = sigma(gi[k] + gh[k]);
            const double z = sigma(gi[64 + k] + gh[64 + k]);
            const double n = std::tanh(gi[128 + k] + r * gh[128 + k]);
            h[k] = (1.0 - z) * n + z * h[k];
        }
    }

    DocumentWeights weights;
    std::vector<double> h1 = std::vector<double>(64);
    std::vector<double> h2 = std::vector<double>(64);
};

} // namespace ModelEngineTesting
