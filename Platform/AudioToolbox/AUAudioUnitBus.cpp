/*
 * Makes busses and guards their format: a null format is refused in both paths, and setFormat also
 * refuses while the owning unit's shared allocated flag is true.
 */
#include "AudioToolbox/AUAudioUnitBus.h"

#include "AudioToolbox/OSStatusError.h"
#include "AudioToolbox/RenderCall.h"

namespace AudioToolbox {

std::shared_ptr<AUAudioUnitBus> AUAudioUnitBus::make(std::shared_ptr<AVAudioFormat> format)
{
    if (!format) {
        throw OSStatusError(kAudioUnitErr_FormatNotSupported);
    }
    return std::shared_ptr<AUAudioUnitBus>(new AUAudioUnitBus(std::move(format)));
}

void AUAudioUnitBus::setFormat(std::shared_ptr<AVAudioFormat> format)
{
    checkOutsideRenderCall("AudioToolbox/AUAudioUnitBus", "setFormat");
    if (!format) {
        throw OSStatusError(kAudioUnitErr_FormatNotSupported);
    }
    // A bus not yet handed to a bus array has no owner flag and takes any format.
    if (ownerRenderResourcesAllocated_ && ownerRenderResourcesAllocated_->load()) {
        throw OSStatusError(kAudioUnitErr_CannotDoInCurrentContext);
    }
    format_ = std::move(format);
}

} // namespace AudioToolbox
