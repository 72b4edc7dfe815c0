#pragma once

#include "Festoon/FestoonContract/FestoonAudioUnit.h"
#include "Festoon/FestoonContract/ParameterEditor.h"
#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/Hasher.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Festoon {

// The base of a plug-in editor's settings model: it holds the plug-in's parameters and a weak
// reference to its audio unit, builds the unit's parameter tree, and routes every value change
// both to the parameter object and to the engine. A subclass fills the list with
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

    // Main thread, during set-up: the parameters in the order they enter the tree.
    void setupParameters(std::vector<std::shared_ptr<AudioParameter>> parameters);

    // Main thread, once per unit the factory creates: keeps the unit, builds a flat tree of the
    // parameters, installs it on the unit and pushes every parameter's value into the engine.
    virtual void configureAudioUnit(const std::shared_ptr<FestoonAudioUnit>& audioUnit);

    // A hash of every parameter's value and of what hashAdditionalValues() adds.
    std::size_t paramsHash() const;
    virtual void hashAdditionalValues(Hasher& hasher) const;

    // Main thread, after configureAudioUnit(): installs the tree's value observer and its
    // value-to-text and text-to-value callbacks, each only while the unit and its tree exist.
    void setupParameterTreeListeners();

    // Any thread: hands the value to the first parameter at `address` as a `change` (clamped
    // there), then to the unit as it came in, unclamped; the engine keeps its own ranges.
    void setValue(AUValue value, AUParameterAddress address, ParameterEditor source);

    // Called after a parameter that has dependent addresses changed; the base does nothing.
    virtual void updateDependentValues(AUParameterAddress address, AUValue value);

private:
    std::vector<std::shared_ptr<AudioParameter>> parameterList;
    // The unit is read on host threads while the main thread may replace it.
    mutable std::mutex audioUnitMutex;
    std::weak_ptr<FestoonAudioUnit> boundAudioUnit;
};

} // namespace Festoon
