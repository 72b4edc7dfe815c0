/*
 * Answers a parameter's value and text from the callbacks of the tree it joined, while that tree
 * lives and has them. Otherwise it falls back to the stored atomic value and plain number
 * conversion. Setting stores first, then notifies the tree.
 */
#include "AudioToolbox/AUParameter.h"

#include "AudioToolbox/AUParameterTree.h"

#include <cstdio>
#include <cstdlib>

namespace AudioToolbox {

AUParameter::AUParameter(Description description) : description_(std::move(description)) {}

AUValue AUParameter::value() const
{
    if (auto tree = tree_.lock(); tree && tree->implementorValueProvider())
        return tree->implementorValueProvider()(*this);
    return value_.load(std::memory_order_relaxed);
}

void AUParameter::setValue(AUValue value)
{
    setValue(value, nullptr, 0, AUParameterAutomationEventType::value);
}

void AUParameter::setValue(AUValue value, AUParameterObserverToken originator, std::uint64_t hostTime,
                           AUParameterAutomationEventType eventType)
{
    value_.store(value, std::memory_order_relaxed);
    if (auto tree = tree_.lock())
        tree->parameterDidChange(*this, {hostTime, address(), value, eventType}, originator);
}

std::string AUParameter::stringFromValue(const AUValue* value) const
{
    if (auto tree = tree_.lock(); tree && tree->implementorStringFromValueCallback())
        return tree->implementorStringFromValueCallback()(*this, value);
    char text[32];
    // %g keeps six significant digits: 0.5 prints "0.5", 1234567 prints "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value ? *value : this->value()));
    return text;
}

AUValue AUParameter::valueFromString(std::string_view text) const
{
    if (auto tree = tree_.lock(); tree && tree->implementorValueFromStringCallback())
        return tree->implementorValueFromStringCallback()(*this, text);
    // strtof reads the leading number, so "2.5 dB" gives 2.5 and "dB" gives 0. The std::string
    // copy supplies the terminator a string_view may lack.
    return std::strtof(std::string(text).c_str(), nullptr);
}

} // namespace AudioToolbox
