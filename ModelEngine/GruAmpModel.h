#pragma once

#include "ModelEngine/GruLayer.h"
#include "ModelEngine/InputDenseLayer.h"
#include "ModelEngine/OutputDenseLayer.h"

#include <cmath>

namespace Varnholt {

// One channel's distortion network at 44.1 kHz: input dense (1 to 64), two GRU layers of 64 and
// output dense (64 to 1). The caller adds the input to the result. Weights and working vectors
// are fixed-size members, so a network is one allocation of about 200 KB: create it on the heap.
// A new network has all weights zero and returns 0.
//
// Standalone use: std::make_unique<GruAmpModel>(), then loadGruAmpModel (ModelDocument.h), then
// per sample `x + network.processSample(x)`.
struct GruAmpModel {
    // Two channels' outputs of one paired step.
    struct SamplePair {
        float left;
        float right;
    };

    // The output of the last step.
    float networkOutput = 0.0f;
    InputDenseLayer inputLayer;
    GruLayer gru1;
    GruLayer gru2;
    OutputDenseLayer outputLayer;

    // Steps the network by one sample and returns its output. A sample that is not finite is taken
    // as 0, so it cannot latch into the recurrent state. Runs on the render thread.
    float processSample(float x) noexcept
    {
        inputLayer.step(finiteOrZero(x));
        gru1.step(inputLayer.output);
        gru2.step(gru1.output);
        networkOutput = outputLayer.step(gru2.output);
        return networkOutput;
    }

    // Steps two networks that hold the same weights, each by one sample of its own, through one
    // pass over the left network's weights. The same as processSample on each, up to rounding.
    // Runs on the render thread.
    static SamplePair processSamplePair(GruAmpModel& left, GruAmpModel& right, float xLeft, float xRight) noexcept
    {
        left.inputLayer.step(finiteOrZero(xLeft));
        right.inputLayer.step(finiteOrZero(xRight));
        GruLayer::stepPair(left.gru1, right.gru1, left.inputLayer.output, right.inputLayer.output);
        GruLayer::stepPair(left.gru2, right.gru2, left.gru1.output, right.gru1.output);
        left.networkOutput = left.outputLayer.step(left.gru2.output);
        right.networkOutput = right.outputLayer.step(right.gru2.output);
        return {left.networkOutput, right.networkOutput};
    }

    // Clears both GRU layers' recurrent state; weights stay.
    void clearState() noexcept
    {
        gru1.clearState();
        gru2.clearState();
    }

private:
    static float finiteOrZero(float x) noexcept { return std::isfinite(x) ? x : 0.0f; }
};

} // namespace Varnholt
