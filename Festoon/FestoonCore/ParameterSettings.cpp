/*
 * Routes parameter changes for the settings model. Set-up fills the list and an address index,
 * configureAudioUnit builds the unit's tree and seeds the engine, and the tree listeners feed host
 * edits back into the parameter objects. Changes from the tree's value observer and from
 * setValue() end in handToEngine(), which runs the dependants' hook and then reaches the unit if
 * it still exists. Only the unit pointer is guarded by the mutex.
 */
#include "Festoon/FestoonCore/ParameterSettings.h"

#include "Festoon/FestoonCore/ParameterTreeText.h"

#include "Foundation/Bundle.h"

namespace Festoon {

using AudioToolbox::AUParameter;
using AudioToolbox::AUParameterAutomationEvent;
using AudioToolbox::AUParameterTree;

std::string ParameterSettings::pluginVersion() const
{
    const auto bundle = Foundation::Bundle::main();
    // Each step may come back empty: no main bundle, no such key, or a value that is not a string.
    // All three fall through to "Unknown".
    const auto* version = bundle ? bundle->objectForInfoDictionaryKey("CFBundleShortVersionString") : nullptr;
    const auto* text = version ? version->string() : nullptr;
    return text ? *text : "Unknown";
}

std::shared_ptr<FestoonAudioUnit> ParameterSettings::audioUnit() const
{
    std::lock_guard lock(audioUnitMutex);
    // lock() yields null once the unit is gone, so every caller must check the result.
    return boundAudioUnit.lock();
}

void ParameterSettings::setAudioUnit(const std::shared_ptr<FestoonAudioUnit>& audioUnit)
{
    std::lock_guard lock(audioUnitMutex);
    boundAudioUnit = audioUnit;
}

void ParameterSettings::setupParameters(std::vector<std::shared_ptr<AudioParameter>> parameters)
{
    // The index is rebuilt together with the list, so the raw pointers in the map stay backed by
    // the shared pointers in parameterList.
    parameterList = std::move(parameters);
    parametersByAddress.clear();
    for (const auto& parameter : parameterList)
        parametersByAddress.try_emplace(parameter->address(), parameter.get());
}

void ParameterSettings::configureAudioUnit(const std::shared_ptr<FestoonAudioUnit>& audioUnit)
{
    setAudioUnit(audioUnit);
    std::vector<std::shared_ptr<AUParameter>> children;
    children.reserve(parameterList.size());
    for (const auto& parameter : parameterList)
        children.push_back(parameter->auParameter());
    audioUnit->setParameterTree(AUParameterTree::createTree(std::move(children)));
    // The engine starts from the values the model holds.
    for (const auto& parameter : parameterList)
        audioUnit->setParameter(parameter->address(), parameter->value());
}

std::size_t ParameterSettings::paramsHash() const
{
    Hasher hasher;
    for (const auto& parameter : parameterList)
        hasher.combine(parameter->value());
    // The subclass's values are combined after every parameter value, always in the same order.
    hashAdditionalValues(hasher);
    return hasher.finalize();
}

void ParameterSettings::hashAdditionalValues(Hasher&) const {}

void ParameterSettings::setupParameterTreeListeners()
{
    // The unit is fetched afresh for each callback; the callbacks never own the settings.
    auto tree = [this] {
        auto unit = audioUnit();
        return unit ? unit->parameterTree() : nullptr;
    };
    if (auto installed = tree()) {
        installed->setImplementorValueObserver([weakSelf = weak_from_this()](const AUParameter& parameter, AUValue value) {
            if (auto self = weakSelf.lock())
                self->handToEngine(parameter.address(), value, parameter.dependentParameters());
        });
    }
    if (auto installed = tree())
        installed->setImplementorStringFromValueCallback(parameterTextFromValue);
    if (auto installed = tree()) {
        installed->setImplementorValueFromStringCallback(
            [](const AUParameter&, std::string_view text) { return parameterValueFromText(text); });
    }
    if (auto installed = tree()) {
        if (auto previous = observedTree.lock())
            previous->removeParameterObserver(hostChangeObserver);
        hostChangeObserver = installed->tokenByAddingParameterAutomationObserver(
            [weakSelf = weak_from_this()](const AUParameterAutomationEvent& event) {
                const auto self = weakSelf.lock();
                // A host event at an unknown address is dropped. A known one updates only the
                // parameter object, tagged as coming from the parameter observer.
                if (AudioParameter* parameter = self ? self->parameterAt(event.address) : nullptr)
                    parameter->setValue(event.value, ParameterEditor::parameterObserver, ParameterEditorState::change);
            });
        observedTree = installed;
        // An interface edit already shows itself: the observer above is not told of it.
        for (const auto& parameter : parameterList)
            parameter->setInterfaceEditOriginator(hostChangeObserver);
    }
}

void ParameterSettings::setValue(AUValue value, AUParameterAddress address, ParameterEditor source)
{
    AudioParameter* const parameter = parameterAt(address);
    if (!parameter) {
        // An unknown address still reaches the unit, but with no dependants' hook, since there is
        // no parameter to list dependants.
        handToEngine(address, value, std::nullopt);
        return;
    }
    parameter->setValue(value, source, ParameterEditorState::change);
    handToEngine(address, value, parameter->dependentParameterAddresses());
}

AudioParameter* ParameterSettings::parameterAt(AUParameterAddress address) const
{
    const auto found = parametersByAddress.find(address);
    return found == parametersByAddress.end() ? nullptr : found->second;
}

void ParameterSettings::handToEngine(AUParameterAddress address, AUValue value,
                                     const std::optional<std::vector<AUParameterAddress>>& dependents)
{
    // Both std::nullopt and an empty vector of dependants skip the hook.
    if (dependents && !dependents->empty())
        updateDependentValues(address, value);
    if (auto unit = audioUnit())
        unit->setParameter(address, value);
}

void ParameterSettings::updateDependentValues(AUParameterAddress, AUValue) {}

} // namespace Festoon
