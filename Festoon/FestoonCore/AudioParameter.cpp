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

AudioUnitParameterOptions flagsFor(AudioUnitParameterUnit units, const std::optional<std::vector<std::string>>& valueStrings,
                                   const std::optional<std::vector<AUParameterAddress>>& dependents)
{
    AudioUnitParameterOptions flags = kAudioUnitParameterFlag_IsReadable | kAudioUnitParameterFlag_IsWritable;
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

AudioParameter::AudioParameter(AUParameterAddress address, std::string identifier, std::string name,
                               AudioUnitParameterUnit units, ClosedRange<AUValue> valueRange, AUValue defaultValue,
                               ValueIncrement valueIncrement, std::optional<std::vector<std::string>> valueStrings,
                               std::optional<std::vector<AUParameterAddress>> dependentParameterAddresses)
    : address_(address), identifier_(std::move(identifier)), name_(std::move(name)), units_(units),
      valueRange_(valueRange), defaultValue_(defaultValue), valueIncrement_(valueIncrement),
      valueStrings_(std::move(valueStrings)), dependentParameterAddresses_(std::move(dependentParameterAddresses)),
      value_(defaultValue),
      auParameter_(AUParameterTree::createParameter(identifier_, name_, address_, valueRange_.lowerBound,
                                                    valueRange_.upperBound, units_,
                                                    std::string(Festoon::displayableSuffix(units_)),
                                                    flagsFor(units_, valueStrings_, dependentParameterAddresses_),
                                                    valueStrings_, dependentParameterAddresses_))
{
    auParameter_->setValue(defaultValue_);
}

std::shared_ptr<AudioParameter> AudioParameter::dummyParam()
{
    return std::make_shared<AudioParameter>(0, "", "", kAudioUnitParameterUnit_CustomUnit, ClosedRange<AUValue>{0, 0},
                                            0, ValueIncrement::linear(), std::nullopt, std::nullopt);
}

AudioParameter::AUValue AudioParameter::value() const
{
    registrar_.access("value");
    return value_.load(std::memory_order_relaxed);
}

void AudioParameter::setShownValue(AUValue value)
{
    if (value == value_.load(std::memory_order_relaxed))
        value_.store(value, std::memory_order_relaxed);
    else
        registrar_.withMutation("value", [&] { value_.store(value, std::memory_order_relaxed); });
}

const std::string& AudioParameter::id() const
{
    return identifier_;
}

bool AudioParameter::isBeingInteractivelyEdited() const
{
    registrar_.access("isBeingInteractivelyEdited");
    return isBeingInteractivelyEdited_;
}

void AudioParameter::setBeingInteractivelyEdited(bool editing)
{
    if (editing == isBeingInteractivelyEdited_)
        return;
    registrar_.withMutation("isBeingInteractivelyEdited", [&] { isBeingInteractivelyEdited_ = editing; });
}

void AudioParameter::setValue(AUValue value, ParameterEditor source, ParameterEditorState state)
{
    const auto newValue = clamped(value);
    if (newValue == this->value() && state == ParameterEditorState::change)
        return;
    if (source == ParameterEditor::ui)
        auParameter_->setValue(newValue, nullptr, AudioGetCurrentHostTime(),
                               static_cast<AUParameterAutomationEventType>(state));
    Dispatch::DispatchQueue::main().async([self = shared_from_this(), newValue, source] { self->show(newValue, source); });
}

void AudioParameter::show(AUValue value, ParameterEditor source)
{
    Foundation::MainActor::assertIsolated("FestoonCore/AudioParameter");
    // A host echo or an engine poll never moves a control that the user is holding.
    if (source == ParameterEditor::parameterObserver && isBeingInteractivelyEdited())
        return;
    setShownValue(value);
}

AudioParameter::AUValue AudioParameter::clamped(AUValue value) const noexcept
{
    return Festoon::clamped(value, valueRange_);
}

AudioParameter::AUValue AudioParameter::displayableValue() const
{
    return units_ == kAudioUnitParameterUnit_AbsoluteCents ? value() / 100 : value();
}

std::string AudioParameter::displayableSuffix() const
{
    return std::string(Festoon::displayableSuffix(units_));
}

AudioParameter::AUValue AudioParameter::saveScaleFactor() const
{
    return units_ == kAudioUnitParameterUnit_AbsoluteCents ? 0.01f : 1;
}

AudioParameter::AUValue AudioParameter::displayScaleFactor() const
{
    return units_ == kAudioUnitParameterUnit_AbsoluteCents ? 100 : 1;
}

bool AudioParameter::isIndexed() const
{
    return units_ == kAudioUnitParameterUnit_Indexed;
}

} // namespace Festoon
