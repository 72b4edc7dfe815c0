#pragma once

#include "AudioToolbox/AUParameterTree.h"

#include <memory>
#include <mutex>

namespace Festoon {

// What the settings model needs of an audio unit: a parameter tree to install, and one way to
// hand a value to the engine.
class FestoonAudioUnit {
public:
    virtual ~FestoonAudioUnit() = default;

    // Hands one value to the engine, as it came in. Called on whatever thread sets parameters.
    virtual void setParameter(AudioToolbox::AUParameterAddress address, AudioToolbox::AUValue value) = 0;

    // Any thread.
    std::shared_ptr<AudioToolbox::AUParameterTree> parameterTree() const
    {
        std::lock_guard lock(parameterTreeMutex_);
        return parameterTree_;
    }
    void setParameterTree(std::shared_ptr<AudioToolbox::AUParameterTree> tree)
    {
        std::lock_guard lock(parameterTreeMutex_);
        parameterTree_ = std::move(tree);
    }

private:
    mutable std::mutex parameterTreeMutex_;
    std::shared_ptr<AudioToolbox::AUParameterTree> parameterTree_;
};

} // namespace Festoon
