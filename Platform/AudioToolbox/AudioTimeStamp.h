#pragma once

namespace AudioToolbox {

// When a render call's first frame plays.
struct AudioTimeStamp {
    double mSampleTime = 0; // in samples, on the host's running count
};

} // namespace AudioToolbox
