/*
 * Wraps one AudioParameter in a single-parameter tree watched by a TestHost, so a test can drive
 * the parameter and compare what the host recorded against (type, value) events built with touch,
 * change and release. setValue puts the parameter at a starting value and empties the host's log,
 * so later expectations see only what the test itself causes. makeParameter builds parameters at
 * address 3 with a fixed identifier; only the unit, range, default, name, increment and value
 * strings vary.
 */
#pragma once

#include "Festoon/FestoonCore/AudioParameter.h"

#include "AudioToolbox/AUParameterTree.h"
#include "AudioToolbox/testing/TestHost.h"
#include "Foundation/RunLoop.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

namespace Festoon::testing {

using AudioToolbox::AUParameterAutomationEventType;

// A parameter in a tree of its own, with a host that records what the controls send it.
struct ParameterFixture {
    // Members initialise in declaration order: tree is built from param and host from tree, so
    // param, tree, host must stay in that order.
    explicit ParameterFixture(std::shared_ptr<AudioParameter> parameter)
        : param(std::move(parameter))
        , tree(AudioToolbox::AUParameterTree::createTree({param->auParameter()}))
        , host(tree)
    {}

    // What the host saw, as (event type, value) pairs; values equal to a few parts in a million.
    struct Event {
        AUParameterAutomationEventType type;
        float value;
        bool operator==(const Event& other) const
        {
            // The tolerance grows with the expected value: it is about 0.0003 for 300, and a flat
            // 1e-6 for values under 1 in magnitude.
            return type == other.type && std::abs(value - other.value) <= 1e-6f * std::max(1.0f, std::abs(other.value));
        }
    };
    std::vector<Event> events() const
    {
        std::vector<Event> result;
        for (const auto& event : host.events())
            result.push_back({event.eventType, event.value});
        return result;
    }

    // Sets the value as the interface does, then forgets the events.
    void setValue(float value)
    {
        param->setValue(value, ParameterEditor::ui, ParameterEditorState::change);
        // Runs the main run loop once so that events the change delivers through it reach the host
        // before they are cleared, instead of turning up in the test's expectations.
        Foundation::RunLoop::main().runFor(0);
        host.clearEvents();
    }

    std::shared_ptr<AudioParameter> param;
    std::shared_ptr<AudioToolbox::AUParameterTree> tree;
    AudioToolbox::TestHost host;
};

inline ParameterFixture::Event touch(float value) { return {AUParameterAutomationEventType::touch, value}; }
inline ParameterFixture::Event change(float value) { return {AUParameterAutomationEventType::value, value}; }
inline ParameterFixture::Event release(float value) { return {AUParameterAutomationEventType::release, value}; }

inline std::ostream& operator<<(std::ostream& stream, const ParameterFixture::Event& event)
{
    const char* names[] = {"change", "touch", "release"};
    return stream << names[static_cast<int>(event.type)] << "(" << event.value << ")";
}

inline std::shared_ptr<AudioParameter> makeParameter(AudioToolbox::AudioUnitParameterUnit units, float lo, float hi, float defaultValue,
                                                     std::string name = "Level",
                                                     AudioParameter::ValueIncrement increment = AudioParameter::ValueIncrement::linear(),
                                                     std::optional<std::vector<std::string>> valueStrings = std::nullopt)
{
    return std::make_shared<AudioParameter>(3, "parameter", std::move(name), units, ClosedRange<float>{lo, hi}, defaultValue, increment,
                                            std::move(valueStrings), std::nullopt);
}

} // namespace Festoon::testing
