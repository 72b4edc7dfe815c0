#pragma once

#include "zentrope-host/AudioFile.h"

// The loudest sample and the root mean square of every sample of every channel, in dBFS
// (negative infinity for silence).
struct SignalLevels {
    double peakDecibels = 0;
    double rmsDecibels = 0;
};

SignalLevels measureLevels(const AudioFile& audio);
