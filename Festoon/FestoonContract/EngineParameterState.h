#pragma once

#include "AudioToolbox/AUParameterTypes.h"

#include <cstdint>

namespace Festoon {

// What an engine that keeps its own copy of the parameters shares with its editor: the value it
// applied last at each address, which addresses host events changed since the editor last looked
// (an engine of at most 32 parameters, addressed from 0), and the ranges it clamps values into.
// The editor polls it instead of the engine telling it of each change. Nothing here locks.
class EngineParameterState {
public:
    // Main thread, before rendering: the engine clamps the address's values into this range.
    virtual void setParameterRange(AudioToolbox::AUParameterAddress address, AudioToolbox::AUValue minimum,
                                   AudioToolbox::AUValue maximum) noexcept = 0;
    // Any thread: the value the engine applied last at the address; 0 for an address it has not.
    virtual AudioToolbox::AUValue appliedValue(AudioToolbox::AUParameterAddress address) const noexcept = 0;
    // Any thread: the addresses host events changed since the last call, bit n for address n,
    // cleared by the call. The values they changed are applied before their bits are set.
    virtual std::uint32_t takeHostChanges() noexcept = 0;

protected:
    ~EngineParameterState() = default;
};

} // namespace Festoon
