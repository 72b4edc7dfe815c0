/*
 * The message carries the status number; status() returns it unchanged.
 */
#include "AudioToolbox/OSStatusError.h"

#include <string>

namespace AudioToolbox {

OSStatusError::OSStatusError(OSStatus status)
    : std::runtime_error("audio unit error " + std::to_string(status)), status_(status)
{
}

} // namespace AudioToolbox
