/*
 * Builds parameters and the tree that owns them, finds them by address, and passes value changes
 * to observers. Host observers sit in an immutable list replaced whole under the mutex on each add
 * or remove. So a notification holds the lock only to copy the pointer, then calls observers
 * unlocked. An add or remove made meanwhile takes effect from the next change. A token is the
 * address of the stored observer function.
 */
#include "AudioToolbox/AUParameterTree.h"

#include <algorithm>

namespace AudioToolbox {

std::shared_ptr<AUParameter> AUParameterTree::createParameter(
    std::string identifier, std::string name, AUParameterAddress address, AUValue min, AUValue max,
    AudioUnitParameterUnit unit, std::optional<std::string> unitName, AudioUnitParameterOptions flags,
    std::optional<std::vector<std::string>> valueStrings,
    std::optional<std::vector<AUParameterAddress>> dependentParameters)
{
    return std::make_shared<AUParameter>(AUParameter::Description{
        std::move(identifier), std::move(name), address, min, max, unit, std::move(unitName), flags,
        std::move(valueStrings), std::move(dependentParameters)});
}

std::shared_ptr<AUParameterTree> AUParameterTree::createTree(std::vector<std::shared_ptr<AUParameter>> children)
{
    auto tree = std::make_shared<AUParameterTree>();
    tree->parameters_ = std::move(children);
    // A weak back pointer, so the tree owning its parameters forms no cycle; a parameter put in a
    // second tree answers only to that one.
    for (const auto& parameter : tree->parameters_)
        parameter->tree_ = tree;
    return tree;
}

std::shared_ptr<AUParameter> AUParameterTree::parameterWithAddress(AUParameterAddress address) const
{
    auto found = std::find_if(parameters_.begin(), parameters_.end(),
                              [&](const auto& parameter) { return parameter->address() == address; });
    // A linear search; with duplicate addresses the first in the children's order wins.
    return found == parameters_.end() ? nullptr : *found;
}

AUParameterObserverToken AUParameterTree::tokenByAddingParameterAutomationObserver(AUParameterAutomationObserver observer)
{
    auto shared = std::make_shared<const AUParameterAutomationObserver>(std::move(observer));
    std::lock_guard lock(observersMutex_);
    auto observers = *observers_;
    observers.push_back(shared);
    observers_ = std::make_shared<const Observers>(std::move(observers));
    return shared.get();
}

void AUParameterTree::removeParameterObserver(AUParameterObserverToken token)
{
    std::lock_guard lock(observersMutex_);
    auto observers = *observers_;
    std::erase_if(observers, [&](const auto& observer) { return observer.get() == token; });
    observers_ = std::make_shared<const Observers>(std::move(observers));
}

void AUParameterTree::parameterDidChange(const AUParameter& parameter, const AUParameterAutomationEvent& event,
                                         AUParameterObserverToken originator)
{
    // The implementor's observer runs before any host observer.
    if (valueObserver_)
        valueObserver_(parameter, event.value);
    std::shared_ptr<const Observers> observers;
    {
        std::lock_guard lock(observersMutex_);
        observers = observers_;
    }
    for (const auto& observer : *observers) {
        // Skipping the originator keeps a host's own change from coming back to it; a null
        // originator matches no token, so every host observer is called.
        if (observer.get() != originator)
            (*observer)(event);
    }
}

} // namespace AudioToolbox
