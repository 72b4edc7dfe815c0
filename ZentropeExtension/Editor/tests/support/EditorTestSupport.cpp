#include "EditorTestSupport.h"

#include "ZentropeExtension/Editor/Settings.h"

#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// No test reaches the network: until a test serves a feed of its own, the update check reads a
// file that is not there.
class NoNetworkEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Settings::setUpdateFeedAddressForTesting("file:///nonexistent/zentrope/zentrope.xml"); }
};

[[maybe_unused]] const auto* noNetwork = ::testing::AddGlobalTestEnvironment(new NoNetworkEnvironment);

} // namespace

bool runMainLoopUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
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

std::string feedWithItems(const std::vector<std::string>& items)
{
    std::string feed = R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:sparkle="https://zentrope.example/xml-namespaces"><channel><title>Zentrope</title>)";
    for (const std::string& item : items) {
        feed += "<item><title>Zentrope</title>" + item;
        feed += R"(<enclosure url="https://zentrope.example/Zentrope.zip" length="1"/></item>)";
    }
    return feed + "</channel></rss>\n";
}

std::string versionElement(std::string_view version)
{
    return "<sparkle:shortVersionString>" + std::string(version) + "</sparkle:shortVersionString>";
}

std::string feedListing(std::initializer_list<std::string_view> versions)
{
    std::vector<std::string> items;
    for (std::string_view version : versions) {
        items.push_back(versionElement(version));
    }
    return feedWithItems(items);
}

void ForeignAudioUnit::setParameter(AudioToolbox::AUParameterAddress address, AudioToolbox::AUValue value)
{
    std::lock_guard lock(mutex_);
    calls_.emplace_back(address, value);
}

std::vector<ForeignAudioUnit::Call> ForeignAudioUnit::calls() const
{
    std::lock_guard lock(mutex_);
    return calls_;
}
