#include "AudioToolbox/AUAudioUnit.h"

namespace AudioToolbox {

AUAudioUnit::AUAudioUnit(const AudioComponentDescription& componentDescription, AudioComponentInstantiationOptions)
    : componentDescription_(componentDescription),
      noInputBusses_(AUAudioUnitBusArray::make(*this, AUAudioUnitBusType::input, {})),
      noOutputBusses_(AUAudioUnitBusArray::make(*this, AUAudioUnitBusType::output, {}))
{
}

void AUAudioUnit::allocateRenderResources()
{
    renderResourcesAllocated_->store(true, std::memory_order_release);
}

void AUAudioUnit::deallocateRenderResources()
{
    renderResourcesAllocated_->store(false, std::memory_order_release);
}

std::shared_ptr<AUParameterTree> AUAudioUnit::parameterTree() const
{
    std::lock_guard lock(parameterTreeMutex_);
    return parameterTree_;
}

void AUAudioUnit::setParameterTree(std::shared_ptr<AUParameterTree> tree)
{
    std::lock_guard lock(parameterTreeMutex_);
    parameterTree_ = std::move(tree);
}

AURenderBlock AUAudioUnit::renderBlock()
{
    return [allocated = renderResourcesAllocated_, internalBlock = internalRenderBlock()](
               AudioUnitRenderActionFlags* actionFlags, const AudioTimeStamp* timestamp, AUAudioFrameCount frameCount,
               std::int64_t outputBusNumber, AudioBufferList* outputData, const AURenderEvent* realtimeEventListHead,
               const AURenderPullInputBlock* pullInputBlock) -> OSStatus {
        if (!allocated->load(std::memory_order_acquire)) {
            return kAudioUnitErr_Uninitialized;
        }
        return internalBlock(actionFlags, timestamp, frameCount, outputBusNumber, outputData, realtimeEventListHead,
                             pullInputBlock);
    };
}

} // namespace AudioToolbox
