/*
 * Implements AudioParameter. The constructor builds the host tree parameter from the description.
 * setValue is the single path for changes: it clamps the value, writes interface edits straight to
 * the host parameter with a host time and the gesture phase, then posts the shown value to the
 * main queue. On the main thread, show() drops host or engine updates while the user is dragging,
 * and setShownValue notifies observers only on a real change.
 */
#include "Festoon/FestoonCore/AudioParameter.h"

#include "Festoon/FestoonCore/ComparableExtensions.h"
#include "Festoon/FestoonCore/ParameterUnitSuffix.h"

#include "AudioToolbox/AUParameterTree.h"
#include "AudioToolbox/HostTime.h"
#include "Dispatch/DispatchQueue.h"
#include "Foundation/MainActor.h"


namespace Festoon {

namespace {

using namespace AudioToolbox;

// Every parameter is readable and writable. Dependents add global meta and clump, value strings
// add has-strings, and decibels, linear gain or absolute cents add can-ramp. For example, a
// decibel parameter without strings or dependents gets readable, writable and can-ramp.
AudioUnitParameterOptions flagsFor(AudioUnitParameterUnit units, const std::optional<std::vector<std::string>>& valueStrings,
                                   const std::optional<std::vector<AUParameterAddress>>& dependents)
{
    AudioUnitParameterOptions flags = kAudioUnitParameterFlag_IsReadable | kAudioUnitParameterFlag_IsWritable;
    // An empty list counts as none, so it adds no flags.
    if (dependents && !dependents->empty())
        flags |= kAudioUnitParameterFlag_IsGlobalMeta | kAudioUnitParameterFlag_HasClump;
    if (valueStrings && !valueStrings->empty())
        flags |= kAudioUnitParameterFlag_ValuesHaveStrings;
    if (units == kAudioUnitParameterUnit_Decibels || units == kAudioUnitParameterUnit_LinearGain
        || units == kAudioUnitParameterUnit_AbsoluteCents)
        flags |= kAudioUnitParameterFlag_CanRamp;
    return flags;
}

} // namespace

// Members are initialised in declaration order, and hostParameter is declared after the
// description fields so it can be built from them. Moving it above them would make the host
// parameter read moved-from or uninitialised members.
AudioParameter::AudioParameter(AUParameterAddress address, std::string identifier, std::string name,
                               AudioUnitParameterUnit units, ClosedRange<AUValue> valueRange, AUValue defaultValue,
                               ValueIncrement valueIncrement, std::optional<std::vector<std::string>> valueStrings,
                               std::optional<std::vector<AUParameterAddress>> dependentParameterAddresses)
    : parameterAddress(address), parameterIdentifier(std::move(identifier)), parameterName(std::move(name)), parameterUnits(units),
      parameterValueRange(valueRange), parameterDefaultValue(defaultValue), parameterValueIncrement(valueIncrement),
      parameterValueStrings(std::move(valueStrings)), dependentAddresses(std::move(dependentParameterAddresses)),
      shownValue(defaultValue),
      hostParameter(AUParameterTree::createParameter(parameterIdentifier, parameterName, parameterAddress, parameterValueRange.lowerBound,
                                                    parameterValueRange.upperBound, parameterUnits,
                                                    std::string(Festoon::displayableSuffix(parameterUnits)),
                                                    flagsFor(parameterUnits, parameterValueStrings, dependentAddresses),
                                                    parameterValueStrings, dependentAddresses))
{
    // Starts the host parameter at the default, matching shownValue, which starts at the same
    // value.
    hostParameter->setValue(parameterDefaultValue);
}

std::shared_ptr<AudioParameter> AudioParameter::dummyParam()
{
    return std::make_shared<AudioParameter>(0, "", "", kAudioUnitParameterUnit_CustomUnit, ClosedRange<AUValue>{0, 0},
                                            0, ValueIncrement::linear(), std::nullopt, std::nullopt);
}

AudioParameter::AUValue AudioParameter::value() const
{
    // Recording the access ties an observing view to later withMutation calls on "value".
    registrar.access("value");
    return shownValue.load(std::memory_order_relaxed);
}

void AudioParameter::setShownValue(AUValue value)
{
    // An equal value is stored without withMutation, so observers are told only when the value
    // actually differs.
    if (value == shownValue.load(std::memory_order_relaxed))
        shownValue.store(value, std::memory_order_relaxed);
    else
        registrar.withMutation("value", [&] { shownValue.store(value, std::memory_order_relaxed); });
}

const std::string& AudioParameter::id() const
{
    return parameterIdentifier;
}

bool AudioParameter::isBeingInteractivelyEdited() const
{
    registrar.access("isBeingInteractivelyEdited");
    return beingInteractivelyEdited;
}

void AudioParameter::setBeingInteractivelyEdited(bool editing)
{
    if (editing == beingInteractivelyEdited)
        return;
    registrar.withMutation("isBeingInteractivelyEdited", [&] { beingInteractivelyEdited = editing; });
}

void AudioParameter::setValue(AUValue value, ParameterEditor source, ParameterEditorState state)
{
    const auto newValue = clamped(value);
    // Compares against the shown value. An unchanged value stops here only for a plain change, so
    // a begin or end phase at the same value still reaches the host as a touch or release.
    if (newValue == this->value() && state == ParameterEditorState::change)
        return;
    // Only interface edits are written to the host parameter here; changes from the parameter
    // observer are only shown.
    if (source == ParameterEditor::ui)
        hostParameter->setValue(newValue, interfaceEditOriginator.load(std::memory_order_relaxed), AudioGetCurrentHostTime(),
                                static_cast<AUParameterAutomationEventType>(state));
    // Posted for every source. Capturing shared_from_this keeps the parameter alive until the main
    // queue runs the show, and requires the parameter to be owned by a std::shared_ptr.
    Dispatch::DispatchQueue::main().async([self = shared_from_this(), newValue, source] { self->show(newValue, source); });
}

void AudioParameter::setInterfaceEditOriginator(AUParameterObserverToken token) noexcept
{
    interfaceEditOriginator.store(token, std::memory_order_relaxed);
}

void AudioParameter::show(AUValue value, ParameterEditor source)
{
    // Must run on the main thread, because beingInteractivelyEdited is a plain bool and observer
    // notifications start here.
    Foundation::MainActor::assertIsolated("FestoonCore/AudioParameter");
    // A host echo or an engine poll never moves a control that the user is holding.
    if (source == ParameterEditor::parameterObserver && isBeingInteractivelyEdited())
        return;
    setShownValue(value);
}

AudioParameter::AUValue AudioParameter::clamped(AUValue value) const noexcept
{
    return Festoon::clamped(value, parameterValueRange);
}

AudioParameter::AUValue AudioParameter::displayableValue() const
{
    // Absolute cents are shown in hundreds, so 1200 cents displays as 12.
    return parameterUnits == kAudioUnitParameterUnit_AbsoluteCents ? value() / 100 : value();
}

std::string AudioParameter::displayableSuffix() const
{
    return std::string(Festoon::displayableSuffix(parameterUnits));
}

AudioParameter::AUValue AudioParameter::saveScaleFactor() const
{
    // For absolute cents this is 0.01, the reciprocal of displayScaleFactor's 100; for any other
    // unit both are 1.
    return parameterUnits == kAudioUnitParameterUnit_AbsoluteCents ? 0.01f : 1;
}

AudioParameter::AUValue AudioParameter::displayScaleFactor() const
{
    return parameterUnits == kAudioUnitParameterUnit_AbsoluteCents ? 100 : 1;
}

bool AudioParameter::isIndexed() const
{
    return parameterUnits == kAudioUnitParameterUnit_Indexed;
}

} // namespace Festoon
