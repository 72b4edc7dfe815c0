#pragma once

#include "AudioToolbox/AUParameterTypes.h"

#include <atomic>
#include <cstdint>
#include <span>

namespace Festoon {

// The block of parameter values an engine shares with its editor, when it keeps one: the value it
// applied last at each address, and the addresses host events changed since the editor last took
// them (bit n for address n, so at most 32 parameters). The engine stores a value before it sets
// the value's bit; the editor takes the bits with one exchange to 0, then reads their values.
// Every access is a single atomic, so neither side locks.
struct EngineParameterState {
    std::span<std::atomic<AudioToolbox::AUValue>> appliedValues; // by address
    std::atomic<std::uint32_t>* hostChanges = nullptr;
};

} // namespace Festoon
