// Weight documents, as the plug-in loads them into its distortion engine: a load either fails with
// one line of report and leaves the engine passing audio through, or gives a network whose
// output is finite.
#include "ModelEngine/ModelProcessor.h"

#include "fuzz/FuzzTarget.h"

#include <cmath>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

// Loads the input into a fresh processor as a weight document, then pushes 256 stereo frames
// through it. Anything written to std::cerr during the load counts as refusal; silence counts as
// acceptance.
Fuzz::Outcome loadWeights(Fuzz::Input input)
{
    Varnholt::ModelProcessor processor;
    std::ostringstream report;
    // std::cerr is redirected into the report only around loadModel, and its old buffer is put
    // back straight afterwards.
    std::streambuf* const standardError = std::cerr.rdbuf(report.rdbuf());
    processor.loadModel(reinterpret_cast<const char*>(input.data()), static_cast<std::uint32_t>(input.size()));
    std::cerr.rdbuf(standardError);
    const std::string line = report.str();
    // The check passes when the report is empty, or when its first newline is its last character:
    // exactly one line.
    Fuzz::require(line.empty() || line.find('\n') == line.size() - 1, "a load reports at most one line");

    constexpr int frames = 256;
    processor.setupProcessing(48000.0, frames);
    std::vector<float> left(frames), right(frames), output(2 * frames);
    for (int i = 0; i < frames; ++i) {
        // Left carries a sine of amplitude 0.8. Right carries a ±0.5 square wave with a period of
        // 32 frames.
        left[i] = 0.8f * std::sin(0.05f * float(i));
        right[i] = i % 32 < 16 ? 0.5f : -0.5f;
    }
    const float* inputs[] = {left.data(), right.data()};
    float* outputs[] = {output.data(), output.data() + frames};
    processor.processStereo(inputs, outputs, frames);
    for (int i = 0; i < frames; ++i) {
        Fuzz::require(std::isfinite(output[i]) && std::isfinite(output[frames + i]), "the engine's output is finite");
        // After a refused load, each output sample must equal its input sample exactly.
        if (!line.empty())
            Fuzz::require(output[i] == left[i] && output[frames + i] == right[i], "after a failed load the engine passes audio through");
    }
    return line.empty() ? Fuzz::Outcome::accepted : Fuzz::Outcome::refused;
}

} // namespace

// The tokens give the fuzzer JSON syntax, real document keys, out-of-range and boundary numbers,
// awkward escapes, comment markers and small valid fragments. Inputs can be up to 256 KiB.
const Fuzz::Target Fuzz::target{
    .name = "weight-document",
    .run = loadWeights,
    .tokens = {"{", "}", "[", "]", "[[", "]]", ",", ":", "\"", "\"_orig_mod.", "\"_orig_mod.gru.weight_ih_l0\":",
               "\"_orig_mod.output_dense.bias\":", "null", "true", "false", "1e400", "-1e400", "1e38", "3.4028236e38",
               "-0", "4.9e-324", "\\u0000", "\\ud800", "\\", "/*", "*/", "//", "\xef\xbb\xbf", "[1,2,3]", "{\"a\":1}"},
    .maximumInputSize = 256 * 1024,
    .minimumAcceptedShare = 0.01,
};
