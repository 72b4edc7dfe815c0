#pragma once

#include "Festoon/FestoonContract/FestoonAudioUnit.h"

#include <mutex>
#include <utility>
#include <vector>

// An audio unit that records the values the settings hand to its engine, and renders nothing.
// Any thread.
class RecordingAudioUnit : public Festoon::FestoonAudioUnit {
public:
    using Call = std::pair<AudioToolbox::AUParameterAddress, AudioToolbox::AUValue>;

    RecordingAudioUnit() : FestoonAudioUnit(AudioToolbox::AudioComponentDescription{}) {}

    void setParameter(AudioToolbox::AUParameterAddress address, AudioToolbox::AUValue value) noexcept override
    {
        std::lock_guard lock(callsMutex);
        recordedCalls.emplace_back(address, value);
    }

    AudioToolbox::AUInternalRenderBlock internalRenderBlock() override { return nullptr; }

    std::vector<Call> calls() const
    {
        std::lock_guard lock(callsMutex);
        return recordedCalls;
    }

private:
    mutable std::mutex callsMutex;
    std::vector<Call> recordedCalls;
};
