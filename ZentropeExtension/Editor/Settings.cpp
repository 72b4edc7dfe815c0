/*
 * Defines the 16 parameters in one constant table, which is checked at compile time against
 * address order and the kernel's ranges, and turns each row into a parameter object that the base
 * class sets up. When configureAudioUnit binds a unit whose engine exposes a full parameter block,
 * the model keeps a weak link to that unit and a copy of its block. It then replaces the 60 Hz
 * main-run-loop timer that drains the block's change mask into the parameter objects, installs a
 * tree value provider that reads the engine's applied values, and starts an update check. Reads of
 * parameters and of update details are recorded with the observation registrar, so views can track
 * them.
 */
#include "ZentropeExtension/Editor/Settings.h"

#include "ZentropeExtension/Editor/EditorResources.h"
#include "ZentropeExtension/Parameters/ParameterRange.h"

#include "Foundation/Bundle.h"
#include "Foundation/FatalError.h"
#include "Foundation/RunLoop.h"

#include <vector>

namespace Zentrope {

using namespace AudioToolbox;
using Festoon::AudioParameter;
using Festoon::ClosedRange;
using Festoon::ParameterEditor;
using Festoon::ParameterEditorState;

namespace {

// One row of the parameter table, holding what the constructor passes to an AudioParameter;
// valueStrings is null for parameters without named values, and otherwise points at one of the
// name lists below.
struct ParameterDefinition {
    ParameterAddress address;
    const char* identifier;
    const char* name;
    AudioUnitParameterUnit units;
    ClosedRange<AUValue> valueRange;
    AUValue defaultValue;
    const std::vector<std::string>* valueStrings;
};

// The named values for the waveform and distortion choices: three names each, matching their 0 to
// 2 ranges.
const std::vector<std::string> waveformNames{"Sawtooth", "Square", "Triangle"};
const std::vector<std::string> distortionNames{"Off", "A", "B"};

// The plug-in's parameters, in address order.
constexpr std::array<ParameterDefinition, parameterCount> parameterDefinitions{{
    {oscillatorOneWaveform, "oscillatorOneWaveform", "Waveform1", kAudioUnitParameterUnit_Indexed, {0, 2}, 0, &waveformNames},
    {oscillatorOneOctave, "oscillatorOneOctave", "Octave1", kAudioUnitParameterUnit_Indexed, {-3, 3}, -1, nullptr},
    {oscillatorOnePitch, "oscillatorOnePitch", "Pitch1", kAudioUnitParameterUnit_AbsoluteCents, {-600, 600}, 0, nullptr},
    {oscillatorOneGlide, "oscillatorOneGlide", "Glide1", kAudioUnitParameterUnit_Percent, {0, 100}, 0, nullptr},
    {oscillatorTwoWaveform, "oscillatorTwoWaveform", "Waveform2", kAudioUnitParameterUnit_Indexed, {0, 2}, 1, &waveformNames},
    {oscillatorTwoOctave, "oscillatorTwoOctave", "Octave2", kAudioUnitParameterUnit_Indexed, {-3, 3}, 0, nullptr},
    {oscillatorTwoPitch, "oscillatorTwoPitch", "Pitch2", kAudioUnitParameterUnit_AbsoluteCents, {-600, 600}, 0, nullptr},
    {oscillatorTwoGlide, "oscillatorTwoGlide", "Glide2", kAudioUnitParameterUnit_Percent, {0, 100}, 0, nullptr},
    {oscillatorOneLevel, "oscillatorOneLevel", "Osc 1 Level", kAudioUnitParameterUnit_Decibels, {-60, 0}, -5, nullptr},
    {oscillatorTwoLevel, "oscillatorTwoLevel", "Osc 2 Level", kAudioUnitParameterUnit_Decibels, {-60, 0}, -5, nullptr},
    {dryLevel, "dryLevel", "Dry", kAudioUnitParameterUnit_Decibels, {-60, 0}, 0, nullptr},
    {distortion, "distortion", "Distortion", kAudioUnitParameterUnit_Generic, {0, 2}, 0, &distortionNames},
    {triggerSensitivity, "triggerSensitivity", "Sense", kAudioUnitParameterUnit_Generic, {0.01f, 0.2f}, 0.015f, nullptr},
    {perChannelPitch, "perChannelPitch", "Per Channel Pitch", kAudioUnitParameterUnit_Boolean, {0, 1}, 1, nullptr},
    {pitchEnvelopeAmount, "pitchEnvelopeAmount", "Env Mod", kAudioUnitParameterUnit_RelativeSemiTones, {-24, 24}, 0, nullptr},
    {pitchEnvelopeAttack, "pitchEnvelopeAttack", "Decay", kAudioUnitParameterUnit_Milliseconds, {0, 200}, 0, nullptr},
}};
// The constructor and parameter() index this table by address, so each row must sit at its own
// address.
static_assert(listsEveryAddressInOrder(parameterDefinitions));

// Each row gives its parameter the range and default that the kernel assumes.
constexpr bool agreesWithTheKernel()
{
    // For triggerSensitivity, for example, the row's {0.01, 0.2} and default 0.015 must equal the
    // entries of parameterRanges at that address exactly, or the static_assert below fails the
    // build.
    for (const ParameterDefinition& definition : parameterDefinitions) {
        const ParameterRange& range = parameterRanges[definition.address];
        if (definition.valueRange != ClosedRange<AUValue>{range.minimum, range.maximum}
            || definition.defaultValue != range.defaultValue)
            return false;
    }
    return true;
}
static_assert(agreesWithTheKernel());

} // namespace

Settings::Settings()
{
    // The address runs from 0 to parameterCount - 1 and is the same index into the table and into
    // parameterObjects.
    for (AUParameterAddress address = 0; address < parameterCount; ++address) {
        const ParameterDefinition& definition = parameterDefinitions[address];
        // Every parameter gets a linear increment, and a row's value strings, when it has some,
        // are copied into the optional rather than referenced from the table.
        parameterObjects[address] = std::make_shared<AudioParameter>(
            address, definition.identifier, definition.name, definition.units, definition.valueRange,
            definition.defaultValue, AudioParameter::ValueIncrement::linear(),
            definition.valueStrings ? std::optional(*definition.valueStrings) : std::nullopt, std::nullopt);
    }
    // The objects go to the base class as one list in address order, only after all 16 exist.
    setupParameters({parameterObjects.begin(), parameterObjects.end()});
}

Settings::~Settings()
{
    // Invalidating stops the run loop from firing the timer again; the callback only holds a weak
    // pointer, which can no longer be locked once destruction has begun.
    if (parameterPollTimer) {
        parameterPollTimer->invalidate();
    }
}

std::string Settings::pluginVersion() const
{
    const auto& bundle = editorBundle();
    // Each step may come up empty: no bundle, no key, or a value that is not a string all end in
    // "Unknown".
    const auto* version = bundle ? bundle->objectForInfoDictionaryKey("CFBundleShortVersionString") : nullptr;
    const auto* text = version ? version->string() : nullptr;
    return text ? *text : "Unknown";
}

void Settings::configureAudioUnit(const std::shared_ptr<Festoon::FestoonAudioUnit>& audioUnit)
{
    // The base class runs first, so a unit without a shared block still gets its tree and its
    // values.
    ParameterSettings::configureAudioUnit(audioUnit);
    // Only a block that holds every parameter can be polled.
    const std::optional<Festoon::EngineParameterState> engine = audioUnit->engineParameterState();
    // A block shorter than parameterCount would let the poll and the provider index past its end;
    // such a unit leaves the previous binding and timer as they were.
    if (!engine || engine->appliedValues.size() < parameterCount) {
        return;
    }
    // Only a weak link is kept, so the model never keeps the unit alive.
    polledUnit = audioUnit;
    polledBlock = *engine;

    // A later unit replaces the earlier unit's timer, so only the newest bound unit is polled.
    if (parameterPollTimer) {
        parameterPollTimer->invalidate();
    }
    // shared_from_this needs the model to be owned by a shared_ptr already; the timer holds it
    // weakly, so the run loop's hold on the timer does not keep the model alive.
    const std::weak_ptr<Settings> weakSelf = std::static_pointer_cast<Settings>(shared_from_this());
    // The timer repeats every 1/60 s, about 16.7 ms.
    parameterPollTimer = std::make_shared<Foundation::Timer>(1.0 / 60.0, true, [weakSelf](Foundation::Timer&) {
        if (const auto self = weakSelf.lock()) {
            self->pollParameterChanges();
        }
    });
    // Common modes keep the poll running during event tracking, such as while a dial is being
    // dragged.
    Foundation::RunLoop::main().add(parameterPollTimer, Foundation::RunLoop::Mode::common);

    if (const auto tree = audioUnit->parameterTree()) {
        // The provider is installed only when the unit has a tree.
        installValueProvider(*tree, audioUnit, *engine);
    }
    // One update check is started for each unit that has a full block.
    startUpdateCheck();
}

void Settings::installValueProvider(AUParameterTree& tree, const std::shared_ptr<Festoon::FestoonAudioUnit>& unit,
                                    const Festoon::EngineParameterState& engine)
{
    // The provider captures a weak unit, the block's value list and the parameter array by value,
    // not this, so it does not depend on the model's lifetime.
    tree.setImplementorValueProvider(
        [weakUnit = std::weak_ptr(unit), values = engine.appliedValues, parameters = parameterObjects](
            const AUParameter& hostParameter) -> AUValue {
            const AUParameterAddress address = hostParameter.address();
            // The block lives as long as its unit.
            if (const auto unit = weakUnit.lock()) {
                // An out-of-range address answers 0; an address in range gets a relaxed load of
                // what the engine last applied.
                return address < parameterCount ? values[address].load(std::memory_order_relaxed) : 0;
            }
            // The host parameter's own value would ask this provider again.
            return address < parameterCount ? parameters[address]->value() : 0;
        });
}

void Settings::pollParameterChanges()
{
    const auto unit = polledUnit.lock();
    if (!unit) {
        return;
    }
    // Takes the mask and clears it in one atomic step, so a bit the engine sets afterwards is
    // picked up on the next tick instead of being lost.
    const std::uint32_t changed = polledBlock.hostChanges->exchange(0, std::memory_order_acquire);
    if (changed == 0) {
        return;
    }
    for (AUParameterAddress address = 0; address < parameterCount; ++address) {
        // Bit n flags address n, so all 16 addresses fit in the 32-bit mask; a mask of 0x200 (bit
        // 9), for example, updates only oscillatorTwoLevel.
        if ((changed & (1u << address)) != 0) {
            // Shown only: handing the value back to the engine could overwrite a newer one, and
            // would restart a changed waveform a second time.
            parameterObjects[address]->setValue(polledBlock.appliedValues[address].load(std::memory_order_relaxed),
                                                ParameterEditor::parameterObserver, ParameterEditorState::change);
        }
    }
}

const std::optional<Festoon::UpdateAvailableDetails>& Settings::updateDetails() const
{
    // Recording the access lets a view that reads this redraw when setUpdateDetails mutates the
    // same key.
    registrar.access("updateDetails");
    return foundUpdate;
}

void Settings::setUpdateDetails(std::optional<Festoon::UpdateAvailableDetails> details)
{
    // The write goes through withMutation under the same key as the read, and that is what
    // notifies observers.
    registrar.withMutation("updateDetails", [&] { foundUpdate = std::move(details); });
}

const std::shared_ptr<AudioParameter>& Settings::parameter(AUParameterAddress address) const
{
    // An address past the last parameter stops the process instead of reading outside the array.
    if (address >= parameterCount) {
        Foundation::fatalError("no parameter at address " + std::to_string(address));
    }
    // Access is recorded under the parameter's own identifier; the object returned is the one
    // built in the constructor, since parameterObjects is only assigned there.
    registrar.access(parameterDefinitions[address].identifier);
    return parameterObjects[address];
}

} // namespace Zentrope
