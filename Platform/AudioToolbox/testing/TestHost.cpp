/*
 * Records, under a mutex, every change the tree reports to its observer, and sets values with its
 * own token so that they go unrecorded.
 */
#include "AudioToolbox/testing/TestHost.h"

#include "AudioToolbox/HostTime.h"

#include "Foundation/FatalError.h"

namespace AudioToolbox {

TestHost::TestHost(std::shared_ptr<AUParameterTree> tree)
    : tree_(std::move(tree)), token_(tree_->tokenByAddingParameterAutomationObserver([this](const auto& event) {
          std::lock_guard lock(mutex_);
          events_.push_back(event);
      }))
{
}

TestHost::~TestHost()
{
    tree_->removeParameterObserver(token_);
}

void TestHost::setValue(AUParameterAddress address, AUValue value, AUParameterAutomationEventType eventType)
{
    auto parameter = tree_->parameterWithAddress(address);
    // An unknown address is a mistake in the test, so it stops the program instead of returning.
    if (!parameter)
        Foundation::fatalError("the test host has no parameter at address " + std::to_string(address));
    parameter->setValue(value, token_, AudioGetCurrentHostTime(), eventType);
}

std::vector<AUParameterAutomationEvent> TestHost::events() const
{
    std::lock_guard lock(mutex_);
    // Returns a copy, so callers can read it without holding the lock.
    return events_;
}

void TestHost::clearEvents()
{
    std::lock_guard lock(mutex_);
    events_.clear();
}

} // namespace AudioToolbox
