/*
 * Gives every editor test program a global environment that points the update check at no feed,
 * main-loop helpers for tests, and ForeignAudioUnit, which records each parameter it is handed
 * under a mutex.
 */
#include "EditorTestSupport.h"

#include "ZentropeExtension/Editor/Settings.h"

#include "Foundation/RunLoop.h"
#include "testing/PollUntil.h"

#include <gtest/gtest.h>

namespace Zentrope {

namespace {

// No test reaches the network.
class NoNetworkEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Settings::setUpdateFeedAddressForTesting(noUpdateFeedAddress); }
};

// Registering during static initialization installs the environment before any test runs; gtest
// takes ownership of it.
[[maybe_unused]] const auto* noNetwork = ::testing::AddGlobalTestEnvironment(new NoNetworkEnvironment);

} // namespace

bool runMainLoopUntil(const std::function<bool()>& done)
{
    // Checks done, running the main loop in 1 ms slices between checks, for up to 30 seconds.
    return Testing::pollUntil(done, 30, [] { Foundation::RunLoop::main().runFor(0.001); });
}

void runMainQueue()
{
    Foundation::RunLoop::main().runFor(0);
}

void ForeignAudioUnit::setParameter(AudioToolbox::AUParameterAddress address, AudioToolbox::AUValue value) noexcept
{
    // Calls may arrive from another thread, so recording and reading share one lock.
    std::lock_guard lock(callsMutex);
    recordedCalls.emplace_back(address, value);
}

std::vector<ForeignAudioUnit::Call> ForeignAudioUnit::calls() const
{
    std::lock_guard lock(callsMutex);
    return recordedCalls;
}

} // namespace Zentrope
