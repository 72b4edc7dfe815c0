#pragma once

#include "Festoon/FestoonContract/ParameterEditor.h"
#include "Festoon/FestoonContract/ParameterEditorState.h"
#include "Festoon/FestoonCore/ClosedRange.h"

#include "AudioToolbox/AUParameter.h"
#include "Observation/ObservationRegistrar.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Festoon {

// One automatable parameter as every control, the settings model and the host's tree see it: its
// description, the host parameter made from it, and the value the interface shows. Observable:
// a view that reads value() or isBeingInteractivelyEdited() is told when it changes. Held by
// std::shared_ptr.
class AudioParameter : public std::enable_shared_from_this<AudioParameter> {
public:
    using AUParameterAddress = AudioToolbox::AUParameterAddress;
    using AUValue = AudioToolbox::AUValue;
    using AudioUnitParameterUnit = AudioToolbox::AudioUnitParameterUnit;

    // How a knob maps its travel to the value.
    class ValueIncrement {
    public:
        // Logarithmic travel; `middle`, when given, is the value at the middle of the travel.
        static ValueIncrement logarithmic(std::optional<AUValue> middle = std::nullopt) noexcept
        {
            return ValueIncrement(true, middle);
        }
        static ValueIncrement linear() noexcept { return ValueIncrement(false, std::nullopt); }

        bool isLogarithmic() const noexcept { return logarithmic_; }
        const std::optional<AUValue>& middle() const noexcept { return middle_; }

        bool operator==(const ValueIncrement&) const = default;

    private:
        ValueIncrement(bool logarithmic, std::optional<AUValue> middle) noexcept
            : logarithmic_(logarithmic), middle_(middle)
        {
        }

        bool logarithmic_;
        std::optional<AUValue> middle_;
    };

    // Creates the host parameter from the description and sets it, and the shown value, to
    // `defaultValue`.
    AudioParameter(AUParameterAddress address, std::string identifier, std::string name, AudioUnitParameterUnit units,
                   ClosedRange<AUValue> valueRange, AUValue defaultValue, ValueIncrement valueIncrement,
                   std::optional<std::vector<std::string>> valueStrings,
                   std::optional<std::vector<AUParameterAddress>> dependentParameterAddresses);

    // A placeholder: address 0, no name, custom unit, range 0...0.
    static std::shared_ptr<AudioParameter> dummyParam();

    AUParameterAddress address() const noexcept { return address_; }
    const std::string& identifier() const noexcept { return identifier_; }
    const std::string& name() const noexcept { return name_; }
    AudioUnitParameterUnit units() const noexcept { return units_; }
    const ClosedRange<AUValue>& valueRange() const noexcept { return valueRange_; }
    AUValue defaultValue() const noexcept { return defaultValue_; }
    const ValueIncrement& valueIncrement() const noexcept { return valueIncrement_; }
    const std::optional<std::vector<std::string>>& valueStrings() const noexcept { return valueStrings_; }
    const std::optional<std::vector<AUParameterAddress>>& dependentParameterAddresses() const noexcept
    {
        return dependentParameterAddresses_;
    }
    const std::shared_ptr<AudioToolbox::AUParameter>& auParameter() const noexcept { return auParameter_; }

    // The shown value. Read on any thread. setShownValue changes only what is shown, on the main
    // thread, notifying observers only when it changes; every change of the parameter itself goes
    // through setValue(value, source, state).
    AUValue value() const;
    void setShownValue(AUValue value);
    // Its identifier.
    const std::string& id() const;
    // Main thread: true while the user drags a knob of this parameter.
    bool isBeingInteractivelyEdited() const;
    void setBeingInteractivelyEdited(bool editing);

    // Any thread: the one road for every change. Clamps the value into the range (NaN to the lower
    // bound); an unchanged value in a `change` goes no further. An interface edit is written to
    // the host parameter at once, with the gesture phase as the event type. The shown value
    // follows on the main queue, unless the change came from the host or engine while the user
    // is dragging this parameter.
    void setValue(AUValue value, ParameterEditor source, ParameterEditorState state);

    // value() in display units (absolute cents shown as hundreds).
    AUValue displayableValue() const;
    std::string displayableSuffix() const;
    AUValue saveScaleFactor() const;
    AUValue displayScaleFactor() const;
    bool isIndexed() const;

private:
    AUValue clamped(AUValue value) const noexcept;
    void show(AUValue value, ParameterEditor source);

    const AUParameterAddress address_;
    const std::string identifier_;
    const std::string name_;
    const AudioUnitParameterUnit units_;
    const ClosedRange<AUValue> valueRange_;
    const AUValue defaultValue_;
    const ValueIncrement valueIncrement_;
    const std::optional<std::vector<std::string>> valueStrings_;
    const std::optional<std::vector<AUParameterAddress>> dependentParameterAddresses_;
    // Atomic because the early stop of setValue(_:source:state:) reads it on the host's thread.
    std::atomic<AUValue> value_;
    const std::shared_ptr<AudioToolbox::AUParameter> auParameter_;
    bool isBeingInteractivelyEdited_ = false;
    Observation::ObservationRegistrar registrar_;
};

} // namespace Festoon
