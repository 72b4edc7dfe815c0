#include "Foundation/SystemLog.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Collects the system log's messages while it lives.
class CapturedSystemLog {
public:
    CapturedSystemLog()
        : previous_(Foundation::setSystemLogSink([this](std::string_view message) { messages_.emplace_back(message); }))
    {
    }
    ~CapturedSystemLog() { Foundation::setSystemLogSink(std::move(previous_)); }

    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
    Foundation::SystemLogSink previous_;
};

} // namespace

TEST(SystemLog, putsEachArgumentInPlaceOfTheNextPlaceholder)
{
    const CapturedSystemLog log;
    Foundation::systemLog("ZentropeAudioUnit: missing %@.bin in extension bundle", {"square"});
    Foundation::systemLog("%@ and %@", {"first", "second", "unused"});
    Foundation::systemLog("%@ left %@", {"one"});
    Foundation::systemLog("100%");

    EXPECT_EQ(log.messages(), (std::vector<std::string>{"ZentropeAudioUnit: missing square.bin in extension bundle",
                                                        "first and second", "one left %@", "100%"}));
}

TEST(SystemLog, writesALinePrefixedWithTheProcessNameToStandardErrorWithoutASink)
{
    testing::internal::CaptureStderr();
    Foundation::systemLog("ZentropeAudioUnit: failed to load %@.bin", {"triangle"});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "FoundationTests: ZentropeAudioUnit: failed to load triangle.bin\n");
}

TEST(SystemLog, handsTheSinkOneMessageAtATimeFromManyThreads)
{
    const CapturedSystemLog log;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([] {
            for (int line = 0; line < 250; ++line) {
                Foundation::systemLog("line");
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(log.messages().size(), 1000u);
}
