#pragma once

#include "Festoon/FestoonCore/FestoonAudioUnit.h"

#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Runs the main run loop (real time) until `done` holds or five seconds have passed; returns
// whether it holds.
bool runMainLoopUntil(const std::function<bool()>& done);

// Runs the work the main queue holds now.
void runMainQueue();

// An update feed with one release for each item's contents.
std::string feedWithItems(const std::vector<std::string>& items);
// A release's version element.
std::string versionElement(std::string_view version);
// An update feed listing the versions, one release each.
std::string feedListing(std::initializer_list<std::string_view> versions);

// An audio unit of another type than the plug-in's: records the values it is handed.
class ForeignAudioUnit : public Festoon::FestoonAudioUnit {
public:
    using Call = std::pair<AudioToolbox::AUParameterAddress, AudioToolbox::AUValue>;

    ForeignAudioUnit() : FestoonAudioUnit(AudioToolbox::AudioComponentDescription{}) {}

    void setParameter(AudioToolbox::AUParameterAddress address, AudioToolbox::AUValue value) override;
    AudioToolbox::AUInternalRenderBlock internalRenderBlock() override { return nullptr; }
    std::vector<Call> calls() const;

private:
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
};
