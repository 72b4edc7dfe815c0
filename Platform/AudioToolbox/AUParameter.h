#pragma once

#include "AudioToolbox/AUParameterTypes.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AudioToolbox {

class AUParameterTree;

// One automatable parameter of an audio unit, as its host sees it. Made by
// AUParameterTree::createParameter and held by std::shared_ptr; the tree it joins answers for
// it through its implementor callbacks.
class AUParameter {
public:
    struct Description {
        std::string identifier;
        std::string displayName;
        AUParameterAddress address = 0;
        AUValue minValue = 0;
        AUValue maxValue = 0;
        AudioUnitParameterUnit unit = kAudioUnitParameterUnit_Generic;
        std::optional<std::string> unitName;
        AudioUnitParameterOptions flags = 0;
        std::optional<std::vector<std::string>> valueStrings;
        std::optional<std::vector<AUParameterAddress>> dependentParameters;
    };

    explicit AUParameter(Description description);

    const std::string& identifier() const noexcept { return description_.identifier; }
    const std::string& displayName() const noexcept { return description_.displayName; }
    AUParameterAddress address() const noexcept { return description_.address; }
    AUValue minValue() const noexcept { return description_.minValue; }
    AUValue maxValue() const noexcept { return description_.maxValue; }
    AudioUnitParameterUnit unit() const noexcept { return description_.unit; }
    const std::optional<std::string>& unitName() const noexcept { return description_.unitName; }
    AudioUnitParameterOptions flags() const noexcept { return description_.flags; }
    const std::optional<std::vector<std::string>>& valueStrings() const noexcept { return description_.valueStrings; }
    const std::optional<std::vector<AUParameterAddress>>& dependentParameters() const noexcept
    {
        return description_.dependentParameters;
    }

    // Any thread: the tree's value provider's answer when it has one, else the value last set.
    AUValue value() const;
    // Any thread: as the four-argument form with no originator, host time 0 ("now") and a value
    // event.
    void setValue(AUValue value);
    // Any thread: stores the value, then calls the tree's value observer and every host observer
    // but the originator's, on the calling thread. The value is not clamped.
    void setValue(AUValue value, AUParameterObserverToken originator, std::uint64_t hostTime,
                  AUParameterAutomationEventType eventType);

    // Any thread: the tree's text for `value` (null: the current value). Without a callback, the
    // number printed with "%g".
    std::string stringFromValue(const AUValue* value) const;
    // Any thread: the tree's value for `text`. Without a callback, the text read as a number, 0
    // when it is none.
    AUValue valueFromString(std::string_view text) const;

private:
    friend class AUParameterTree;

    const Description description_;
    std::atomic<AUValue> value_{0};
    // Set once, when the parameter joins a tree, before the tree is shared with other threads.
    std::weak_ptr<AUParameterTree> tree_;
};

} // namespace AudioToolbox
