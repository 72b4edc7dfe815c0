#pragma once

#include "AudioToolbox/AUParameter.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace AudioToolbox {

// The audio unit's side of its parameters: told of every change, asked for values and texts.
// Each applies to every parameter of the tree.
using AUImplementorValueObserver = std::function<void(const AUParameter&, AUValue)>;
using AUImplementorValueProvider = std::function<AUValue(const AUParameter&)>;
using AUImplementorStringFromValueCallback = std::function<std::string(const AUParameter&, const AUValue*)>;
using AUImplementorValueFromStringCallback = std::function<AUValue(const AUParameter&, std::string_view)>;

// A flat tree of parameters that an audio unit shows its host. Held by std::shared_ptr. The
// implementor callbacks are installed during set-up, before the tree is shared with other
// threads; host observers come and go on any thread.
class AUParameterTree : public std::enable_shared_from_this<AUParameterTree> {
public:
    static std::shared_ptr<AUParameter> createParameter(std::string identifier, std::string name,
                                                        AUParameterAddress address, AUValue min, AUValue max,
                                                        AudioUnitParameterUnit unit,
                                                        std::optional<std::string> unitName,
                                                        AudioUnitParameterOptions flags,
                                                        std::optional<std::vector<std::string>> valueStrings,
                                                        std::optional<std::vector<AUParameterAddress>> dependentParameters);
    // The parameters join the new tree, in the order given.
    static std::shared_ptr<AUParameterTree> createTree(std::vector<std::shared_ptr<AUParameter>> children);

    const std::vector<std::shared_ptr<AUParameter>>& allParameters() const noexcept { return parameters_; }
    // The first parameter with that address, or null.
    std::shared_ptr<AUParameter> parameterWithAddress(AUParameterAddress address) const;

    const AUImplementorValueObserver& implementorValueObserver() const noexcept { return valueObserver_; }
    void setImplementorValueObserver(AUImplementorValueObserver observer) { valueObserver_ = std::move(observer); }
    const AUImplementorValueProvider& implementorValueProvider() const noexcept { return valueProvider_; }
    void setImplementorValueProvider(AUImplementorValueProvider provider) { valueProvider_ = std::move(provider); }
    const AUImplementorStringFromValueCallback& implementorStringFromValueCallback() const noexcept
    {
        return stringFromValue_;
    }
    void setImplementorStringFromValueCallback(AUImplementorStringFromValueCallback callback)
    {
        stringFromValue_ = std::move(callback);
    }
    const AUImplementorValueFromStringCallback& implementorValueFromStringCallback() const noexcept
    {
        return valueFromString_;
    }
    void setImplementorValueFromStringCallback(AUImplementorValueFromStringCallback callback)
    {
        valueFromString_ = std::move(callback);
    }

    // Any thread: the host's observer of every change, on the thread that makes it.
    AUParameterObserverToken tokenByAddingParameterAutomationObserver(AUParameterAutomationObserver observer);
    // Any thread: once it returns, the observer is not called again (unless a call was already
    // under way on another thread).
    void removeParameterObserver(AUParameterObserverToken token);

private:
    friend class AUParameter;

    void parameterDidChange(const AUParameter& parameter, const AUParameterAutomationEvent& event,
                            AUParameterObserverToken originator);

    std::vector<std::shared_ptr<AUParameter>> parameters_;
    AUImplementorValueObserver valueObserver_;
    AUImplementorValueProvider valueProvider_;
    AUImplementorStringFromValueCallback stringFromValue_;
    AUImplementorValueFromStringCallback valueFromString_;

    using Observers = std::vector<std::shared_ptr<const AUParameterAutomationObserver>>;
    std::mutex observersMutex_;
    // Replaced, never changed in place, so that a change calls a snapshot without the lock.
    std::shared_ptr<const Observers> observers_ = std::make_shared<const Observers>();
};

} // namespace AudioToolbox
