#pragma once

#include "AudioToolbox/AUAudioUnitBusArray.h"
#include "AudioToolbox/AUParameterTree.h"
#include "AudioToolbox/AURenderBlock.h"
#include "AudioToolbox/AudioComponentDescription.h"
#include "AudioToolbox/AudioUnitTypes.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace AudioToolbox {

// The base of every audio unit. The host configures a unit (bus formats, frame limit), allocates
// its render resources, renders through renderBlock() on its render thread, and deallocates.
// A subclass supplies its busses and its internal render block. Everything but rendering happens
// on the host's other threads, never while a render call runs.
class AUAudioUnit {
public:
    explicit AUAudioUnit(const AudioComponentDescription& componentDescription,
                         AudioComponentInstantiationOptions options = 0);
    virtual ~AUAudioUnit() = default;
    AUAudioUnit(const AUAudioUnit&) = delete;
    AUAudioUnit& operator=(const AUAudioUnit&) = delete;

    const AudioComponentDescription& componentDescription() const noexcept { return componentDescription_; }

    // The unit's busses; the base has none.
    virtual std::shared_ptr<AUAudioUnitBusArray> inputBusses() { return noInputBusses_; }
    virtual std::shared_ptr<AUAudioUnitBusArray> outputBusses() { return noOutputBusses_; }

    // Pairs of input and output channel counts the unit handles (negative numbers stand for any
    // count); the base gives none.
    virtual std::vector<int> channelCapabilities() const { return {}; }

    // The most frames one render call may ask for (512 at first). A subclass sizes its render
    // resources from it when they are allocated; a value set while they are allocated therefore
    // holds from the next allocation on.
    AUAudioFrameCount maximumFramesToRender() const noexcept { return maximumFramesToRender_; }
    void setMaximumFramesToRender(AUAudioFrameCount frames) noexcept;

    // Whether the effect passes its input through unchanged; the base only stores it.
    virtual bool shouldBypassEffect() const { return shouldBypassEffect_; }
    virtual void setShouldBypassEffect(bool bypass) { shouldBypassEffect_ = bypass; }

    // A subclass prepares to render, then calls the base last, which marks the resources
    // allocated. Throws OSStatusError on failure. Outside a render call, as every entry point here
    // but the render block, the parameter tree and the bypass: the base checks it.
    virtual void allocateRenderResources();
    // A subclass releases what it allocated, then calls the base, which marks them deallocated.
    virtual void deallocateRenderResources();
    bool renderResourcesAllocated() const noexcept { return renderResourcesAllocated_->load(std::memory_order_acquire); }

    // The parameters the unit shows its host; none at first. Any thread.
    std::shared_ptr<AUParameterTree> parameterTree() const;
    void setParameterTree(std::shared_ptr<AUParameterTree> tree);

    // Clears the unit's rendering state (voices, filters, delay lines); a subclass calls the base,
    // which has none.
    virtual void reset();

    // The subclass's render code. Hosts call renderBlock() instead.
    virtual AUInternalRenderBlock internalRenderBlock() = 0;

    // What the host renders with: the internal render block, refused with
    // kAudioUnitErr_Uninitialized (touching no buffer) while render resources are not allocated.
    // Valid while the unit lives. Each call marks its thread as inside a render call.
    AURenderBlock renderBlock();

private:
    friend class AUAudioUnitBusArray;

    AudioComponentDescription componentDescription_;
    // Shared with the unit's busses, which refuse format changes while it is set.
    std::shared_ptr<std::atomic<bool>> renderResourcesAllocated_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<AUAudioUnitBusArray> noInputBusses_;
    std::shared_ptr<AUAudioUnitBusArray> noOutputBusses_;
    AUAudioFrameCount maximumFramesToRender_ = 512;
    bool shouldBypassEffect_ = false;
    // Hosts read the tree on their own threads while the unit's editor may replace it.
    mutable std::mutex parameterTreeMutex_;
    std::shared_ptr<AUParameterTree> parameterTree_;
};

} // namespace AudioToolbox
