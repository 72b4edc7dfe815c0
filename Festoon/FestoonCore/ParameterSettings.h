#pragma once

#include "Festoon/FestoonContract/FestoonAudioUnit.h"
#include "Festoon/FestoonContract/ParameterEditor.h"
#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/Hasher.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Festoon {

// The base of a plug-in editor's settings model: it holds the plug-in's parameters and a weak
// reference to its audio unit, builds the unit's parameter tree, and routes every value change
// both to the parameter object and to the engine, each once. A subclass fills the list with
// setupParameters() and extends configureAudioUnit(), calling this version first. Held by
// std::shared_ptr: the tree's callbacks hold it weakly.
class ParameterSettings : public std::enable_shared_from_this<ParameterSettings> {
public:
    using AUParameterAddress = AudioToolbox::AUParameterAddress;
    using AUValue = AudioToolbox::AUValue;

    ParameterSettings() = default;
    virtual ~ParameterSettings() = default;
    ParameterSettings(const ParameterSettings&) = delete;
    ParameterSettings& operator=(const ParameterSettings&) = delete;

    // The main bundle's "CFBundleShortVersionString", or "Unknown" without one.
    virtual std::string pluginVersion() const;

    // Any thread: the unit, while it exists.
    std::shared_ptr<FestoonAudioUnit> audioUnit() const;
    // Any thread: kept weakly.
    void setAudioUnit(const std::shared_ptr<FestoonAudioUnit>& audioUnit);

    // Main thread, during set-up: the parameters in the order they enter the tree. Of several at
    // one address, the first is the one found there.
    void setupParameters(std::vector<std::shared_ptr<AudioParameter>> parameters);

    // Main thread, once per unit the factory creates: keeps the unit, builds a flat tree of the
    // parameters, installs it on the unit and pushes every parameter's value into the engine.
    virtual void configureAudioUnit(const std::shared_ptr<FestoonAudioUnit>& audioUnit);

    // A hash of every parameter's value and of what hashAdditionalValues() adds.
    std::size_t paramsHash() const;
    virtual void hashAdditionalValues(Hasher& hasher) const;

    // Main thread, after configureAudioUnit(): installs on the unit's tree, each only while the
    // unit and its tree exist, the value observer, which hands every change to the engine; the
    // value-to-text and text-to-value callbacks; and a host-side observer, which shows in the
    // parameter objects every change but their own interface edits (those carry its token as
    // their originator, and show themselves).
    void setupParameterTreeListeners();

    // Any thread: hands the value to the parameter at `address` as a `change` (clamped there),
    // then to the unit as it came in, unclamped; the engine keeps its own ranges.
    void setValue(AUValue value, AUParameterAddress address, ParameterEditor source);

    // Called after a parameter that has dependent addresses changed; the base does nothing.
    virtual void updateDependentValues(AUParameterAddress address, AUValue value);

private:
    // The parameter at `address`, or null. Any thread: the list does not change after set-up.
    AudioParameter* parameterAt(AUParameterAddress address) const;
    // The part of a change beyond the parameter object: the dependants' hook when the parameter
    // has dependants, then the unit.
    void handToEngine(AUParameterAddress address, AUValue value,
                      const std::optional<std::vector<AUParameterAddress>>& dependents);

    std::vector<std::shared_ptr<AudioParameter>> parameterList;
    std::unordered_map<AUParameterAddress, AudioParameter*> parametersByAddress;
    // The host-side observer installed last, replaced rather than doubled by the next install.
    std::weak_ptr<AudioToolbox::AUParameterTree> observedTree;
    AudioToolbox::AUParameterObserverToken hostChangeObserver = nullptr;
    // The unit is read on host threads while the main thread may replace it.
    mutable std::mutex audioUnitMutex;
    std::weak_ptr<FestoonAudioUnit> boundAudioUnit;
};

} // namespace Festoon
