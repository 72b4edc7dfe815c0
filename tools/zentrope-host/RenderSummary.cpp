/*
 * Builds the one-line report of a finished render. It opens with the duration, rate, channels and
 * speed, adds notes on a short or non-finite input only when they apply, then gives the input and
 * output levels, and ends with a clipping note only when samples clipped.
 */
#include "zentrope-host/RenderSummary.h"

#include <cmath>
#include <cstdio>

namespace Zentrope {

namespace {

std::string decibels(double level)
{
    if (std::isinf(level)) {
        // An infinite level is spelled out as text rather than passed to printf; for example,
        // silence measured as negative infinity reads "-inf".
        return level < 0 ? "-inf" : "+inf";
    }
    char text[16];
    // Positive levels carry an explicit plus sign, so 0.5 reads "+0.5", while -3.04 reads "-3.0".
    std::snprintf(text, sizeof text, level > 0 ? "%+.1f" : "%.1f", level);
    return text;
}

std::string levels(const SignalLevels& signal)
{
    return "peak " + decibels(signal.peakDecibels) + " dBFS, RMS " + decibels(signal.rmsDecibels) + " dBFS";
}

} // namespace

std::string describe(const RenderSummary& summary)
{
    const double seconds = static_cast<double>(summary.frames) / summary.sampleRate;
    char head[128];
    std::snprintf(head, sizeof head, ": %.2f s, %.0f Hz, %s, rendered at %.1fx real time; ", seconds,
                  summary.sampleRate, summary.channels == 1 ? "mono" : "stereo",
                  summary.renderSeconds > 0 ? seconds / summary.renderSeconds : 0.0);
    std::string line = "Wrote " + summary.outputPath.string() + head;
    if (summary.inputFramesMissing > 0) {
        char cut[128];
        std::snprintf(cut, sizeof cut, "the input file ends at %.2f s of the %.2f s its header promises; ", seconds,
                      static_cast<double>(summary.frames + summary.inputFramesMissing) / summary.sampleRate);
        line += cut;
    }
    if (summary.inputSamplesNotFinite > 0) {
        line += std::to_string(summary.inputSamplesNotFinite)
                + " input samples were not numbers or infinite (NaN, Inf) and were rendered as silence; ";
    }
    line += "input " + levels(summary.inputLevels) + "; output " + levels(summary.outputLevels);
    if (summary.clippedSamples > 0) {
        line += "; " + std::to_string(summary.clippedSamples)
                + " samples clipped at full scale: lower Dry or the oscillator levels";
    }
    return line;
}

} // namespace Zentrope
