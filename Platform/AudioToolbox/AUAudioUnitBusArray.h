/*
 * Declares the ordered input or output busses of one unit; the constructor is private, so every
 * array is built by make, which ties its busses to their unit.
 */
#pragma once

#include "AudioToolbox/AUAudioUnitBus.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace AudioToolbox {

class AUAudioUnit;

enum class AUAudioUnitBusType { input = 1, output = 2 };

// The input or the output busses of one audio unit.
class AUAudioUnitBusArray {
public:
    // Makes the busses the unit's own.
    static std::shared_ptr<AUAudioUnitBusArray> make(AUAudioUnit& audioUnit, AUAudioUnitBusType busType,
                                                     std::vector<std::shared_ptr<AUAudioUnitBus>> busses);

    AUAudioUnitBusType busType() const noexcept { return busType_; }
    std::size_t count() const noexcept { return busses_.size(); }
    // at throws std::out_of_range for an index at or past count; index 0 of an empty array throws
    // too.
    const std::shared_ptr<AUAudioUnitBus>& operator[](std::size_t index) const { return busses_.at(index); }

private:
    AUAudioUnitBusArray(AUAudioUnitBusType busType, std::vector<std::shared_ptr<AUAudioUnitBus>> busses)
        : busType_(busType), busses_(std::move(busses))
    {
    }

    AUAudioUnitBusType busType_;
    // Fixed by make; the array offers no way to add, remove or replace a bus.
    std::vector<std::shared_ptr<AUAudioUnitBus>> busses_;
};

} // namespace AudioToolbox
