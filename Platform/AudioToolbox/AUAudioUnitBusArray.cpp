/*
 * Gives each bus the unit's allocated flag before wrapping the list, so every bus refuses format
 * changes while that unit has render resources allocated.
 */
#include "AudioToolbox/AUAudioUnitBusArray.h"

#include "AudioToolbox/AUAudioUnit.h"

namespace AudioToolbox {

std::shared_ptr<AUAudioUnitBusArray> AUAudioUnitBusArray::make(AUAudioUnit& audioUnit, AUAudioUnitBusType busType,
                                                               std::vector<std::shared_ptr<AUAudioUnitBus>> busses)
{
    for (const std::shared_ptr<AUAudioUnitBus>& bus : busses) {
        bus->ownerRenderResourcesAllocated_ = audioUnit.renderResourcesAllocated_;
    }
    return std::shared_ptr<AUAudioUnitBusArray>(new AUAudioUnitBusArray(busType, std::move(busses)));
}

} // namespace AudioToolbox
