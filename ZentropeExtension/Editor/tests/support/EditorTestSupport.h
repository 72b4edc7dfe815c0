#pragma once

#include "Festoon/FestoonContract/FestoonAudioUnit.h"

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Zentrope {

// What the update check fetches unless a test serves a feed: no URL, so a check ends before it
// loads anything.
inline constexpr const char* noUpdateFeedAddress = "no update feed in tests";

// Runs the main run loop (real time) until `done` holds or 30 seconds have passed (for a sanitizer
// build on a busy machine); returns whether it holds.
[[nodiscard]] bool runMainLoopUntil(const std::function<bool()>& done);

// Runs the work the main queue holds now.
void runMainQueue();

// An audio unit of another type than the plug-in's: records the values it is handed.
class ForeignAudioUnit : public Festoon::FestoonAudioUnit {
public:
    using Call = std::pair<AudioToolbox::AUParameterAddress, AudioToolbox::AUValue>;

    ForeignAudioUnit() : FestoonAudioUnit(AudioToolbox::AudioComponentDescription{}) {}

    void setParameter(AudioToolbox::AUParameterAddress address, AudioToolbox::AUValue value) noexcept override;
    AudioToolbox::AUInternalRenderBlock internalRenderBlock() override { return nullptr; }
    std::vector<Call> calls() const;

private:
    mutable std::mutex callsMutex;
    std::vector<Call> recordedCalls;
};

} // namespace Zentrope
