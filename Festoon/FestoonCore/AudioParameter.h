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

        bool isLogarithmic() const noexcept { return logarithmicTravel; }
        const std::optional<AUValue>& middle() const noexcept { return middleValue; }

        bool operator==(const ValueIncrement&) const = default;

    private:
        ValueIncrement(bool logarithmic, std::optional<AUValue> middle) noexcept
            : logarithmicTravel(logarithmic), middleValue(middle)
        {
        }

        bool logarithmicTravel;
        std::optional<AUValue> middleValue;
    };

    // Creates the host parameter from the description and sets it, and the shown value, to
    // `defaultValue`.
    AudioParameter(AUParameterAddress address, std::string identifier, std::string name, AudioUnitParameterUnit units,
                   ClosedRange<AUValue> valueRange, AUValue defaultValue, ValueIncrement valueIncrement,
                   std::optional<std::vector<std::string>> valueStrings,
                   std::optional<std::vector<AUParameterAddress>> dependentParameterAddresses);

    // A placeholder: address 0, no name, custom unit, range 0...0.
    static std::shared_ptr<AudioParameter> dummyParam();

    AUParameterAddress address() const noexcept { return parameterAddress; }
    const std::string& identifier() const noexcept { return parameterIdentifier; }
    const std::string& name() const noexcept { return parameterName; }
    AudioUnitParameterUnit units() const noexcept { return parameterUnits; }
    const ClosedRange<AUValue>& valueRange() const noexcept { return parameterValueRange; }
    AUValue defaultValue() const noexcept { return parameterDefaultValue; }
    const ValueIncrement& valueIncrement() const noexcept { return parameterValueIncrement; }
    const std::optional<std::vector<std::string>>& valueStrings() const noexcept { return parameterValueStrings; }
    const std::optional<std::vector<AUParameterAddress>>& dependentParameterAddresses() const noexcept
    {
        return dependentAddresses;
    }
    const std::shared_ptr<AudioToolbox::AUParameter>& auParameter() const noexcept { return hostParameter; }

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
    // the host parameter at once, with the gesture phase as the event type and the interface edit
    // originator as its originator. The shown value follows on the main queue, unless the change
    // came from the host or engine while the user is dragging this parameter.
    void setValue(AUValue value, ParameterEditor source, ParameterEditorState state);

    // Any thread: the token of the host parameter's observer that interface edits name as their
    // originator, so that it is not told of them: the settings model's, which shows the host's
    // changes in this parameter (none until the settings install it).
    void setInterfaceEditOriginator(AudioToolbox::AUParameterObserverToken token) noexcept;

    // value() in display units (absolute cents shown as hundreds).
    AUValue displayableValue() const;
    std::string displayableSuffix() const;
    AUValue saveScaleFactor() const;
    AUValue displayScaleFactor() const;
    bool isIndexed() const;

private:
    AUValue clamped(AUValue value) const noexcept;
    void show(AUValue value, ParameterEditor source);

    const AUParameterAddress parameterAddress;
    const std::string parameterIdentifier;
    const std::string parameterName;
    const AudioUnitParameterUnit parameterUnits;
    const ClosedRange<AUValue> parameterValueRange;
    const AUValue parameterDefaultValue;
    const ValueIncrement parameterValueIncrement;
    const std::optional<std::vector<std::string>> parameterValueStrings;
    const std::optional<std::vector<AUParameterAddress>> dependentAddresses;
    // Atomic because the early stop of setValue(_:source:state:) reads it on the host's thread.
    std::atomic<AUValue> shownValue;
    const std::shared_ptr<AudioToolbox::AUParameter> hostParameter;
    std::atomic<AudioToolbox::AUParameterObserverToken> interfaceEditOriginator{nullptr};
    bool beingInteractivelyEdited = false;
    Observation::ObservationRegistrar registrar;
};

} // namespace Festoon
