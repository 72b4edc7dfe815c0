/*
 * Implements the base unit's lifecycle. Setup calls first check they are not made inside a render
 * call. allocateRenderResources and deallocateRenderResources flip a flag shared through a
 * shared_ptr. renderBlock wraps the subclass's internal block in a closure that holds that flag
 * itself. The release store on allocation pairs with the acquire load in the block. So whatever a
 * subclass prepared before calling the base is visible to a render thread that sees true. The
 * parameter tree has its own mutex, apart from rendering.
 */
#include "AudioToolbox/AUAudioUnit.h"

#include "AudioToolbox/RenderCall.h"

namespace AudioToolbox {
namespace {

constexpr std::string_view file = "AudioToolbox/AUAudioUnit";

} // namespace

// Empty arrays, so a unit without busses of its own answers with a count of zero rather than null;
// the options are not used.
AUAudioUnit::AUAudioUnit(const AudioComponentDescription& componentDescription, AudioComponentInstantiationOptions)
    : componentDescription_(componentDescription),
      noInputBusses_(AUAudioUnitBusArray::make(*this, AUAudioUnitBusType::input, {})),
      noOutputBusses_(AUAudioUnitBusArray::make(*this, AUAudioUnitBusType::output, {}))
{
}

void AUAudioUnit::setMaximumFramesToRender(AUAudioFrameCount frames) noexcept
{
    checkOutsideRenderCall(file, "setMaximumFramesToRender");
    maximumFramesToRender_ = frames;
}

void AUAudioUnit::allocateRenderResources()
{
    checkOutsideRenderCall(file, "allocateRenderResources");
    // Release order publishes the subclass's preparations made before this call to the render
    // block's acquire load.
    renderResourcesAllocated_->store(true, std::memory_order_release);
}

void AUAudioUnit::deallocateRenderResources()
{
    checkOutsideRenderCall(file, "deallocateRenderResources");
    renderResourcesAllocated_->store(false, std::memory_order_release);
}

// The base keeps no rendering state, so only the check remains.
void AUAudioUnit::reset()
{
    checkOutsideRenderCall(file, "reset");
}

std::shared_ptr<AUParameterTree> AUAudioUnit::parameterTree() const
{
    std::lock_guard lock(parameterTreeMutex_);
    // The copy keeps the tree alive for the caller even if another thread replaces it next.
    return parameterTree_;
}

void AUAudioUnit::setParameterTree(std::shared_ptr<AUParameterTree> tree)
{
    std::lock_guard lock(parameterTreeMutex_);
    parameterTree_ = std::move(tree);
}

AURenderBlock AUAudioUnit::renderBlock()
{
    checkOutsideRenderCall(file, "renderBlock");
    // The internal block is fetched once here, so each renderBlock call asks the subclass for a
    // fresh one.
    return [allocated = renderResourcesAllocated_, internalBlock = internalRenderBlock()](
               AudioUnitRenderActionFlags* actionFlags, const AudioTimeStamp* timestamp, AUAudioFrameCount frameCount,
               std::int64_t outputBusNumber, AudioBufferList* outputData, const AURenderEvent* realtimeEventListHead,
               const AURenderPullInputBlock* pullInputBlock) -> OSStatus {
        // Held for the whole call, so setup entry points reached from the internal block are
        // caught by their checks.
        const RenderCallScope rendering;
        if (!allocated->load(std::memory_order_acquire)) {
            return kAudioUnitErr_Uninitialized;
        }
        return internalBlock(actionFlags, timestamp, frameCount, outputBusNumber, outputData, realtimeEventListHead,
                             pullInputBlock);
    };
}

} // namespace AudioToolbox
