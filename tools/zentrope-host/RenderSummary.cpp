#include "zentrope-host/RenderSummary.h"

#include <cmath>
#include <cstdio>

namespace {

std::string decibels(double level)
{
    if (std::isinf(level)) {
        return "-inf";
    }
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", level);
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
    return "Wrote " + summary.outputPath.string() + head + "input " + levels(summary.inputLevels) + "; output "
           + levels(summary.outputLevels);
}
