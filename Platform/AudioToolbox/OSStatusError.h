#pragma once

#include "AudioToolbox/AudioUnitTypes.h"

#include <stdexcept>

namespace AudioToolbox {

// What an audio-unit call throws when it fails: the status it would report to the host.
class OSStatusError : public std::runtime_error {
public:
    explicit OSStatusError(OSStatus status);

    OSStatus status() const noexcept { return status_; }

private:
    OSStatus status_;
};

} // namespace AudioToolbox
