/*
 * Turns parameter names and values given as text into a unit's parameters and values, and
 * describes them back as text. A name is matched, ignoring case, first against every parameter's
 * identifier and then against every display name. A value is read as a number checked against the
 * range and steps, else as one of the parameter's value strings, else as on or off for an on/off
 * parameter. Value strings are numbered in whole steps from the minimum value, a mapping that
 * parameterValue and describeValue both use, so a value shown can be given back.
 */
#include "zentrope-host/ParameterValues.h"

#include "zentrope-host/CommandLine.h"
#include "zentrope-host/HostError.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Zentrope {

using namespace AudioToolbox;

namespace {

// Indexed and on/off parameters move in whole steps: a value between them means nothing.
bool takesWholeSteps(const AUParameter& parameter)
{
    return parameter.unit() == kAudioUnitParameterUnit_Indexed || parameter.unit() == kAudioUnitParameterUnit_Boolean;
}

std::string number(AUValue value)
{
    char text[32];
    // %g keeps at most six significant digits: 0.5 prints as 0.5 and 1000000 as 1e+06.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace

std::shared_ptr<AUParameter> findParameter(const AUParameterTree& tree, std::string_view name)
{
    const auto& parameters = tree.allParameters();
    // All identifiers are searched before any display name, so a name that is one parameter's
    // identifier and another's display name finds the first.
    for (const auto field : {&AUParameter::identifier, &AUParameter::displayName}) {
        const auto found = std::find_if(parameters.begin(), parameters.end(),
                                        [&](const auto& parameter) { return sameIgnoringCase(((*parameter).*field)(), name); });
        if (found != parameters.end()) {
            return *found;
        }
    }
    throw HostError("no parameter \"" + std::string(name) + "\"; \"zentrope-host params\" lists them");
}

AUValue parameterValue(const AUParameter& parameter, std::string_view text)
{
    const std::string range = "from " + number(parameter.minValue()) + " to " + number(parameter.maxValue());
    // A number is tried first, so text that parses as one is never looked up among value strings.
    if (const std::optional<double> given = parseNumber(text)) {
        const auto value = static_cast<AUValue>(*given);
        if (value < parameter.minValue() || value > parameter.maxValue()) {
            throw HostError(std::string(text) + " is outside " + parameter.identifier() + "'s range, " + range);
        }
        // For indexed and on/off parameters, 2.5 is refused while 2 and 2.0 are taken.
        if (takesWholeSteps(parameter) && value != std::floor(value)) {
            throw HostError(std::string(text) + " falls between " + parameter.identifier() + "'s steps of 1, " + range);
        }
        return value;
    }
    if (const auto& strings = parameter.valueStrings()) {
        const auto found = std::find_if(strings->begin(), strings->end(),
                                        [&](const std::string& string) { return sameIgnoringCase(string, text); });
        if (found != strings->end()) {
            // With a minimum of 1 and the strings Low, Mid and High, Mid gives 2.
            return parameter.minValue() + static_cast<AUValue>(found - strings->begin());
        }
        throw HostError(parameter.identifier() + " has no value \"" + std::string(text) + "\"; it takes "
                        + describeValueStrings(parameter) + " or a number " + range);
    }
    // An on/off parameter without value strings is listed as "on/off", and takes those words.
    if (parameter.unit() == kAudioUnitParameterUnit_Boolean) {
        // On is the maximum and off the minimum, so a 0-to-1 switch gets 1 and 0.
        if (sameIgnoringCase(text, "on")) {
            return parameter.maxValue();
        }
        if (sameIgnoringCase(text, "off")) {
            return parameter.minValue();
        }
        throw HostError(parameter.identifier() + " takes on, off or a number " + range + ", not \"" + std::string(text)
                        + "\"");
    }
    throw HostError(parameter.identifier() + " takes a number " + range + ", not \"" + std::string(text) + "\"");
}

std::string describeValue(const AUParameter& parameter, AUValue value)
{
    const auto& strings = parameter.valueStrings();
    // A value names a string only when it lies a whole number of steps above the minimum and
    // within the list: with minimum 0 and three strings, 1 names the second, while 1.5 and 3 print
    // as numbers.
    const double index = std::round(value - parameter.minValue());
    if (strings && index >= 0 && index < static_cast<double>(strings->size()) && index == value - parameter.minValue()) {
        return (*strings)[static_cast<std::size_t>(index)];
    }
    return number(value);
}

std::string describeValueStrings(const AUParameter& parameter)
{
    std::string text;
    // Strings are joined with commas; a parameter without any gives empty text.
    for (const std::string& string : parameter.valueStrings().value_or(std::vector<std::string>{})) {
        text += (text.empty() ? "" : ", ") + string;
    }
    return text;
}

std::string describeRange(const AUParameter& parameter)
{
    return number(parameter.minValue()) + " to " + number(parameter.maxValue());
}

std::string_view unitName(const AUParameter& parameter)
{
    switch (parameter.unit()) {
    case kAudioUnitParameterUnit_Indexed:
        return "indexed";
    case kAudioUnitParameterUnit_Boolean:
        return "on/off";
    case kAudioUnitParameterUnit_Percent:
        return "%";
    case kAudioUnitParameterUnit_Hertz:
        return "Hz";
    case kAudioUnitParameterUnit_RelativeSemiTones:
        return "semitones";
    case kAudioUnitParameterUnit_Decibels:
        return "dB";
    case kAudioUnitParameterUnit_LinearGain:
        return "gain";
    case kAudioUnitParameterUnit_AbsoluteCents:
        return "cents";
    case kAudioUnitParameterUnit_Milliseconds:
        return "ms";
    case kAudioUnitParameterUnit_CustomUnit:
        // A custom unit shows the unit's own name, or nothing when it gives none.
        return parameter.unitName() ? std::string_view(*parameter.unitName()) : "";
    default:
        return "";
    }
}

} // namespace Zentrope
