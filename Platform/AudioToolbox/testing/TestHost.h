#pragma once

#include "AudioToolbox/AUParameterTree.h"

#include <memory>
#include <mutex>
#include <vector>

namespace AudioToolbox {

// A host's side of a parameter tree, for tests: it sets values as a host's own controls and
// automation do, and records the changes the plug-in makes (address, value, event type, host
// time). Any thread.
class TestHost {
public:
    explicit TestHost(std::shared_ptr<AUParameterTree> tree);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // Sets the parameter at `address` (which must exist) at the current host time, as the
    // originator, so the change is not recorded.
    void setValue(AUParameterAddress address, AUValue value,
                  AUParameterAutomationEventType eventType = AUParameterAutomationEventType::value);

    std::vector<AUParameterAutomationEvent> events() const;
    void clearEvents();

private:
    std::shared_ptr<AUParameterTree> tree_;
    AUParameterObserverToken token_;
    mutable std::mutex mutex_;
    std::vector<AUParameterAutomationEvent> events_;
};

} // namespace AudioToolbox
