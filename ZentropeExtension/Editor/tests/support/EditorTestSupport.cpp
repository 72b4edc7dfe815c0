#include "EditorTestSupport.h"

#include "ZentropeExtension/Editor/Settings.h"

#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Zentrope {

namespace {

// No test reaches the network.
class NoNetworkEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Settings::setUpdateFeedAddressForTesting(noUpdateFeedAddress); }
};

[[maybe_unused]] const auto* noNetwork = ::testing::AddGlobalTestEnvironment(new NoNetworkEnvironment);

} // namespace

bool runMainLoopUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        Foundation::RunLoop::main().runFor(0.001);
    }
    return true;
}

void runMainQueue()
{
    Foundation::RunLoop::main().runFor(0);
}

void ForeignAudioUnit::setParameter(AudioToolbox::AUParameterAddress address, AudioToolbox::AUValue value) noexcept
{
    std::lock_guard lock(callsMutex);
    recordedCalls.emplace_back(address, value);
}

std::vector<ForeignAudioUnit::Call> ForeignAudioUnit::calls() const
{
    std::lock_guard lock(callsMutex);
    return recordedCalls;
}

} // namespace Zentrope
