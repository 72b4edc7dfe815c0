#include "AppKit/detail/InstanceSocket.h"

#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using AppKit::detail::InstanceSocket;
using Foundation::URL;

namespace {

std::vector<URL> urls(std::initializer_list<const char*> texts)
{
    std::vector<URL> result;
    for (const char* text : texts)
        result.push_back(*URL::withString(text));
    return result;
}

std::vector<std::string> texts(const std::vector<URL>& urls)
{
    std::vector<std::string> result;
    for (const URL& url : urls)
        result.push_back(url.absoluteString());
    return result;
}

// A private runtime folder for the test, as the session manager makes one.
class InstanceSocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string folderTemplate = (std::filesystem::temp_directory_path() / "runtime-XXXXXX").string();
        runtime = mkdtemp(folderTemplate.data());
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(runtime);
    }

    // Runs the main queue until the receiver has been called `count` times, or five seconds passed.
    void waitFor(std::size_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (received.size() < count && std::chrono::steady_clock::now() < deadline)
            Foundation::RunLoop::main().runFor(0.01);
    }

    InstanceSocket::Receiver receiver()
    {
        return [this](std::vector<URL> handed) { received.push_back(texts(handed)); };
    }

    std::filesystem::path runtime;
    std::vector<std::vector<std::string>> received;
};

} // namespace

TEST(InstanceSocketMessage, carriesAListOfURLsWithinItsBounds)
{
    const auto list = urls({"zentrope://openAndUpdate", "zentrope://openAndUpdate/x?y=1", "https://zentrope.example/"});
    EXPECT_EQ(texts(InstanceSocket::decode(InstanceSocket::encode(list))), texts(list));
    EXPECT_EQ(InstanceSocket::encode({}), "");

    EXPECT_EQ(texts(InstanceSocket::decode("zentrope://a\nnot a url\n\nzentrope://b\nzentrope://cut")),
              (std::vector<std::string>{"zentrope://a", "zentrope://b"}))
        << "only complete lines that are URLs";
    std::string many;
    for (int i = 0; i < 100; ++i)
        many += "zentrope://openAndUpdate\n";
    EXPECT_EQ(InstanceSocket::decode(many).size(), InstanceSocket::maximumURLCount);
    const std::string huge = "zentrope://openAndUpdate/" + std::string(InstanceSocket::maximumMessageBytes, 'a') + "\n";
    EXPECT_TRUE(InstanceSocket::decode(huge).empty());
    EXPECT_EQ(InstanceSocket::encode(urls({"zentrope://a"}) ), "zentrope://a\n");
}

TEST_F(InstanceSocketTest, theSocketLivesInThePrivateRuntimeFolder)
{
    EXPECT_EQ(InstanceSocket::socketPath("com.varnholt.Zentrope"), runtime / "com.varnholt.Zentrope.socket");

    chmod(runtime.c_str(), 0755); // readable by others: not private
    const auto fallback = InstanceSocket::socketPath("com.varnholt.Zentrope");
    ASSERT_TRUE(fallback);
    EXPECT_NE(fallback->parent_path(), runtime);
    struct stat status {};
    ASSERT_EQ(lstat(fallback->parent_path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(status.st_uid, getuid());
}

TEST_F(InstanceSocketTest, aLaterLaunchHandsItsURLsToTheRunningInstance)
{
    const std::filesystem::path path = runtime / "app.socket";
    auto first = InstanceSocket::launch(path, {}, receiver());
    ASSERT_FALSE(first.handedOver);
    ASSERT_NE(first.socket, nullptr);
    struct stat status {};
    ASSERT_EQ(lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "only the user may connect";

    const auto second = InstanceSocket::launch(path, urls({"zentrope://openAndUpdate"}), receiver());
    EXPECT_TRUE(second.handedOver);
    EXPECT_EQ(second.socket, nullptr);
    EXPECT_TRUE(InstanceSocket::handOver(path, {}));
    waitFor(2);
    EXPECT_EQ(received, (std::vector<std::vector<std::string>>{{"zentrope://openAndUpdate"}, {}}));

    EXPECT_EQ(InstanceSocket::listen(path, receiver()), nullptr) << "one running instance";
    first.socket.reset();
    EXPECT_FALSE(std::filesystem::exists(path)) << "removed when the instance ends";
    EXPECT_FALSE(InstanceSocket::handOver(path, {}));
}

TEST_F(InstanceSocketTest, aSocketLeftByAnInstanceThatIsGoneIsReplacedAndOtherFilesAreLeftAlone)
{
    const std::filesystem::path path = runtime / "app.socket";
    // What a crashed instance leaves: a socket that nobody listens on.
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(stale);
    EXPECT_FALSE(InstanceSocket::handOver(path, {}));

    auto replaced = InstanceSocket::listen(path, receiver());
    ASSERT_NE(replaced, nullptr);
    EXPECT_TRUE(InstanceSocket::handOver(path, urls({"zentrope://openAndUpdate"})));
    waitFor(1);
    EXPECT_EQ(received.size(), 1u);
    replaced.reset();

    const std::filesystem::path notASocket = runtime / "file.socket";
    std::ofstream(notASocket) << "keep me";
    EXPECT_EQ(InstanceSocket::listen(notASocket, receiver()), nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(notASocket));
}
