#include "AppKit/detail/InstanceSocket.h"

#include "Foundation/RunLoop.h"
#include "Foundation/SystemLog.h"
#include "testing/PollUntil.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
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
    void SetUp() override { setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1); }
    void TearDown() override { unsetenv("XDG_RUNTIME_DIR"); }

    // Runs the main queue until the receiver has been called `count` times, or 30 seconds passed
    // (a sanitizer build on a busy machine): whether it was.
    [[nodiscard]] bool waitFor(std::size_t count)
    {
        return Testing::pollUntil([&] { return received.size() >= count; }, 30, [] { Foundation::RunLoop::main().runFor(0.01); });
    }

    InstanceSocket::Receiver receiver()
    {
        return [this](std::vector<URL> handed) { received.push_back(texts(handed)); };
    }

    const Testing::TemporaryFolder runtime;
    std::vector<std::vector<std::string>> received;
};

// The system log's lines while it lives; the instance socket writes them on its own thread.
class LogRecorder {
public:
    LogRecorder()
        : previous(Foundation::setSystemLogSink([this](std::string_view line) {
              const std::lock_guard lock(mutex);
              lines.emplace_back(line);
          }))
    {
    }
    ~LogRecorder() { Foundation::setSystemLogSink(previous); }

    std::size_t count(std::string_view part)
    {
        const std::lock_guard lock(mutex);
        return std::size_t(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
    Foundation::SystemLogSink previous;
};

// Connects as a launch does and sends the bytes, shutting its side after them unless told to
// hold it open; returns the instance's answer ('1' taken, '0' refused), 0 for none or no
// connection. System calls alone, so that a forked child can use it too.
char sendAsALaunch(const char* path, const char* bytes, std::size_t size)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof(address.sun_path) - 1);
    char answer = 0;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        for (std::size_t sent = 0; sent < size;) {
            const ssize_t now = send(fd, bytes + sent, size - sent, MSG_NOSIGNAL);
            if (now <= 0)
                break;
            sent += std::size_t(now);
        }
        shutdown(fd, SHUT_WR);
        if (recv(fd, &answer, 1, 0) != 1)
            answer = 0;
    }
    close(fd);
    return answer;
}

} // namespace

TEST(InstanceSocketMessage, carriesAListOfURLsWithinItsBounds)
{
    const auto list = urls({"zentrope://openAndUpdate", "zentrope://openAndUpdate/x?y=1", "https://zentrope.example/"});
    EXPECT_EQ(texts(*InstanceSocket::decode(InstanceSocket::encode(list))), texts(list));
    EXPECT_EQ(InstanceSocket::encode({}), "");
    EXPECT_EQ(InstanceSocket::decode(""), std::vector<URL>{}) << "no URLs: the wish to be shown";
    EXPECT_EQ(InstanceSocket::encode(urls({"zentrope://a"})), "zentrope://a\n");

    std::vector<URL> many(InstanceSocket::maximumURLCount + 1, *URL::withString("zentrope://openAndUpdate"));
    EXPECT_EQ(InstanceSocket::encode(many).size(), InstanceSocket::maximumURLCount * 25) << "URLs past the count are left out";
    many.pop_back();
    EXPECT_EQ(InstanceSocket::decode(InstanceSocket::encode(many))->size(), InstanceSocket::maximumURLCount);
}

TEST(InstanceSocketMessage, anythingButAListOfURLsWithinTheBoundsIsRefusedWhole)
{
    std::string tooMany;
    for (std::size_t i = 0; i <= InstanceSocket::maximumURLCount; ++i)
        tooMany += "zentrope://openAndUpdate\n";
    std::string tooLong = "zentrope://openAndUpdate\nzentrope://openAndUpdate/";
    tooLong += std::string(InstanceSocket::maximumMessageBytes - tooLong.size(), 'a') + "\n";
    const std::pair<const char*, std::string> refused[] = {
        {"a line that is no URL", "zentrope://openAndUpdate\nnot a url\n"},
        {"an empty line", "zentrope://openAndUpdate\n\n"},
        {"a last line without its end", "zentrope://openAndUpdate\nzentrope://openAndUpdate"},
        {"a NUL inside a line", std::string("zentrope://openAndUpdate\0x\n", 27)},
        {"a line with a carriage return", "zentrope://openAndUpdate\r\n"},
        {"more URLs than the count", tooMany},
        {"more bytes than the bound", tooLong},
    };
    for (const auto& [what, message] : refused) {
        SCOPED_TRACE(what);
        EXPECT_EQ(InstanceSocket::decode(message), std::nullopt);
    }
}

TEST_F(InstanceSocketTest, theSocketLivesInThePrivateRuntimeFolder)
{
    EXPECT_EQ(InstanceSocket::socketPath("com.varnholt.Zentrope"), runtime / "com.varnholt.Zentrope.socket");

    // A runtime folder that its group or everyone may enter is not private: the socket goes into
    // a private folder of the user's own in the temporary folder (here one of the test's own).
    const Testing::TemporaryFolder temporary;
    setenv("TMPDIR", temporary.path().c_str(), 1);
    for (const mode_t mode : {0755, 0750, 0770, 0711, 0701}) {
        SCOPED_TRACE(mode);
        chmod(runtime.path().c_str(), mode);
        const auto fallback = InstanceSocket::socketPath("com.varnholt.Zentrope");
        ASSERT_TRUE(fallback);
        EXPECT_EQ(fallback->parent_path().parent_path(), temporary.path());
        struct stat status {};
        ASSERT_EQ(lstat(fallback->parent_path().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        EXPECT_EQ(status.st_uid, getuid());
    }
    unsetenv("TMPDIR");
}

TEST(InstanceSocketPeer, isTheUserOfTheProcessAtTheOtherEndAndNoneForWhatIsNoSocket)
{
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    EXPECT_EQ(InstanceSocket::peerUser(ends[0]), getuid());
    close(ends[0]);
    close(ends[1]);

    EXPECT_EQ(InstanceSocket::peerUser(ends[0]), std::nullopt) << "a closed descriptor";
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    EXPECT_EQ(InstanceSocket::peerUser(pipeEnds[0]), std::nullopt) << "a pipe";
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}

// However deep the runtime folder lies (a socket's address holds about 108 bytes of path), one
// instance runs and hears every later launch.
TEST_F(InstanceSocketTest, aLaterLaunchHandsItsURLsToTheRunningInstance)
{
    const std::pair<const char*, std::filesystem::path> folders[] = {
        {"the runtime folder", runtime.path()},
        {"a runtime folder too deep for a socket's address", runtime / std::string(60, 'd') / std::string(60, 'e')},
    };
    for (const auto& [name, folder] : folders) {
        SCOPED_TRACE(name);
        received.clear();
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        const std::optional<std::filesystem::path> found = InstanceSocket::socketPath("com.varnholt.Zentrope");
        ASSERT_EQ(found, folder / "com.varnholt.Zentrope.socket");
        const std::filesystem::path& path = *found;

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
        EXPECT_EQ(InstanceSocket::handOver(path, {}), InstanceSocket::HandOver::taken);
        ASSERT_TRUE(waitFor(2)) << "the receiver did not hear both launches";
        EXPECT_EQ(received, (std::vector<std::vector<std::string>>{{"zentrope://openAndUpdate"}, {}}));

        EXPECT_EQ(InstanceSocket::listen(path, receiver()), nullptr) << "one running instance";
        first.socket.reset();
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << "the socket or its lock stayed after the instance ended";
        EXPECT_EQ(InstanceSocket::handOver(path, {}), InstanceSocket::HandOver::noInstance);
    }
}

// A launch that gave up waiting (its instance was stopped, or busy with another) is gone when the
// instance comes to it: the URLs it sent then do nothing, for nobody waits on what they would do.
TEST_F(InstanceSocketTest, theURLsOfALaunchThatGaveUpDoNothing)
{
    const std::filesystem::path path = runtime / "app.socket";
    auto instance = InstanceSocket::listen(path, receiver());
    ASSERT_NE(instance, nullptr);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    const auto connected = [&] {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        return fd;
    };

    // A launch the instance hears first holds it until the one behind it has given up.
    const int heard = connected();
    const std::string heardMessage = "zentrope://heard\n";
    ASSERT_EQ(send(heard, heardMessage.data(), heardMessage.size(), MSG_NOSIGNAL), ssize_t(heardMessage.size()));
    const int gaveUp = connected();
    const std::string gaveUpMessage = "zentrope://openAndUpdate\n";
    ASSERT_EQ(send(gaveUp, gaveUpMessage.data(), gaveUpMessage.size(), MSG_NOSIGNAL), ssize_t(gaveUpMessage.size()));
    shutdown(gaveUp, SHUT_WR);
    close(gaveUp);
    shutdown(heard, SHUT_WR);
    char answer = 0;
    EXPECT_EQ(recv(heard, &answer, 1, 0), 1);
    EXPECT_EQ(answer, '1');
    close(heard);

    // A launch after them is heard; connections are taken in turn, so the one that gave up has
    // been dealt with by then.
    EXPECT_EQ(InstanceSocket::handOver(path, urls({"zentrope://after"})), InstanceSocket::HandOver::taken);
    ASSERT_TRUE(waitFor(2)) << "the receiver did not hear the launches that waited";
    Foundation::RunLoop::main().runFor(0.05);
    EXPECT_EQ(received, (std::vector<std::vector<std::string>>{{"zentrope://heard"}, {"zentrope://after"}}));
}

// Two launches race: one has opened the running instance's lock file when that instance ends and
// the other becomes the instance, with a lock file of its own. The lock the first then takes, on
// the file that was replaced, counts for nothing: one instance runs, and hears every later launch.
TEST_F(InstanceSocketTest, aLockTakenOnALockFileAlreadyReplacedMakesNoSecondInstance)
{
    const std::filesystem::path path = runtime / "app.socket";
    auto ending = InstanceSocket::listen(path, receiver());
    ASSERT_NE(ending, nullptr);
    const int opened = InstanceSocket::openLockFile(path);
    ASSERT_GE(opened, 0);
    ending.reset();
    auto running = InstanceSocket::listen(path, receiver());
    ASSERT_NE(running, nullptr);

    EXPECT_EQ(InstanceSocket::listen(path, receiver(), opened), nullptr) << "a second instance runs";
    EXPECT_EQ(InstanceSocket::handOver(path, urls({"zentrope://openAndUpdate"})), InstanceSocket::HandOver::taken);
    ASSERT_TRUE(waitFor(1)) << "the running instance did not hear the launch";
    EXPECT_EQ(received.size(), 1u);
    running.reset();
    EXPECT_TRUE(std::filesystem::is_empty(runtime.path())) << "the socket or its lock stayed after the instance ended";
}

// A running instance that does not answer (stopped, or hung) holds its lock, and the system still
// queues connections for it until its queue is full; one that refuses the URLs is running all the
// same. A launch waits a bounded time for it, then ends without running beside it.
TEST_F(InstanceSocketTest, aLaunchWhoseInstanceDoesNotTakeItsURLsEndsInBoundedTimeWithoutRunning)
{
    const std::filesystem::path path = runtime / "app.socket";
    enum class Instance { silentWithRoom, silentWithItsQueueFull, refusing };
    const std::pair<Instance, const char*> rows[] = {
        {Instance::silentWithRoom, "silent, its queue has room"},
        {Instance::silentWithItsQueueFull, "silent, its queue is full"},
        {Instance::refusing, "refusing the URLs"},
    };
    // The launch's own bound, and room for a sanitizer build on a busy machine.
    const auto bound = InstanceSocket::answerTime + std::chrono::seconds(3);
    for (const auto& [instance, name] : rows) {
        SCOPED_TRACE(name);
        const int lock = InstanceSocket::openLockFile(path);
        ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ASSERT_EQ(::listen(listener, 0), 0);
        const int queued = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (instance == Instance::silentWithItsQueueFull) {
            ASSERT_EQ(connect(queued, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        }
        std::thread refuser;
        if (instance == Instance::refusing) {
            // Every launch, until the listener is shut.
            refuser = std::thread([listener] {
                for (int connection; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                    char discarded[256];
                    while (recv(connection, discarded, sizeof(discarded), 0) > 0) {
                    }
                    send(connection, "0", 1, MSG_NOSIGNAL);
                    close(connection);
                }
            });
        }

        const auto started = std::chrono::steady_clock::now();
        auto launched = std::async(std::launch::async, [&] {
            return InstanceSocket::launch(path, urls({"zentrope://openAndUpdate"}), receiver());
        });
        // Far past the launch's own bound, for a busy machine.
        const bool ended = launched.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        const auto waited = std::chrono::steady_clock::now() - started;
        shutdown(listener, SHUT_RDWR);
        if (refuser.joinable())
            refuser.join();
        close(listener); // a launch still waiting is refused now, and ends
        const InstanceSocket::Launch launch = launched.get();
        EXPECT_TRUE(ended) << "the launch waited on";
        EXPECT_LT(waited, bound) << "the launch waited "
                                 << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count() << " ms";
        EXPECT_TRUE(launch.instanceUnanswering);
        EXPECT_FALSE(launch.handedOver);
        EXPECT_EQ(launch.socket, nullptr) << "a second instance runs";
        close(queued);
        unlink(path.c_str());
        unlink((path.string() + ".lock").c_str());
        close(lock);
    }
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
    EXPECT_EQ(InstanceSocket::handOver(path, {}), InstanceSocket::HandOver::noInstance);

    auto replaced = InstanceSocket::listen(path, receiver());
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(InstanceSocket::handOver(path, urls({"zentrope://openAndUpdate"})), InstanceSocket::HandOver::taken);
    ASSERT_TRUE(waitFor(1)) << "the receiver did not hear the launch";
    EXPECT_EQ(received.size(), 1u);
    replaced.reset();

    const std::filesystem::path notASocket = runtime / "file.socket";
    std::ofstream(notASocket) << "keep me";
    EXPECT_EQ(InstanceSocket::listen(notASocket, receiver()), nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(notASocket));
    EXPECT_FALSE(std::filesystem::exists(runtime / "file.socket.lock")) << "a lock given up stayed";
}

TEST_F(InstanceSocketTest, anotherUsersLaunchIsRefusedEvenWhereItCanReachTheSocket)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root, to run the other launch as the user nobody";
    const passwd* nobody = getpwnam("nobody");
    const uid_t otherUser = nobody ? nobody->pw_uid : 65534;
    const gid_t otherGroup = nobody ? nobody->pw_gid : 65534;
    const std::filesystem::path path = runtime / "app.socket";
    auto instance = InstanceSocket::listen(path, receiver());
    ASSERT_NE(instance, nullptr);
    const std::string message = "zentrope://openAndUpdate\n";

    // Runs a launch as the other user; its exit status is the answer it got.
    const auto launchAsOtherUser = [&] {
        const pid_t child = fork();
        if (child == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(otherGroup) != 0 || setuid(otherUser) != 0)
                _exit(99);
            _exit(sendAsALaunch(path.c_str(), message.data(), message.size()));
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    LogRecorder log;
    EXPECT_EQ(launchAsOtherUser(), 0) << "the private folder keeps the other user from the socket";
    EXPECT_EQ(log.count("Refused a connection"), 0u);

    // Opened up, the folder and the socket let the other user connect: the peer's credentials
    // still refuse it.
    chmod(runtime.path().c_str(), 0711);
    chmod(path.c_str(), 0666);
    EXPECT_EQ(launchAsOtherUser(), 0) << "no answer for another user";
    EXPECT_EQ(log.count("Refused a connection to the instance socket from user " + std::to_string(otherUser)), 1u);

    // The user's own launch is heard, and is all that arrives.
    EXPECT_EQ(sendAsALaunch(path.c_str(), message.data(), message.size()), '1');
    ASSERT_TRUE(waitFor(1)) << "the receiver did not hear the launch";
    Foundation::RunLoop::main().runFor(0.05);
    EXPECT_EQ(received, (std::vector<std::vector<std::string>>{{"zentrope://openAndUpdate"}}));
}

TEST_F(InstanceSocketTest, anOversizedOrMalformedMessageIsRefusedWithoutEffect)
{
    const std::filesystem::path path = runtime / "app.socket";
    auto instance = InstanceSocket::listen(path, receiver());
    ASSERT_NE(instance, nullptr);
    LogRecorder log;

    std::string oversized;
    while (oversized.size() <= InstanceSocket::maximumMessageBytes)
        oversized += "zentrope://openAndUpdate\n";
    EXPECT_EQ(sendAsALaunch(path.c_str(), oversized.data(), oversized.size()), '0');
    for (const std::string malformed : {"zentrope://openAndUpdate\nrm -rf ~\n", "zentrope://openAndUpdate"}) {
        SCOPED_TRACE(malformed);
        EXPECT_EQ(sendAsALaunch(path.c_str(), malformed.data(), malformed.size()), '0');
    }
    EXPECT_EQ(log.count("Refused a launch's message"), 3u);

    // A message that never ends is refused when its time is up, however it trickles in; the test
    // trickles far longer than that time, for a busy machine.
    const auto started = std::chrono::steady_clock::now();
    const int trickle = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(connect(trickle, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    char answer = 0;
    for (pollfd answered{trickle, POLLIN, 0}; std::chrono::steady_clock::now() - started < std::chrono::seconds(30);) {
        send(trickle, "z", 1, MSG_NOSIGNAL);
        if (poll(&answered, 1, 300) == 1) {
            recv(trickle, &answer, 1, 0);
            break;
        }
    }
    close(trickle);
    EXPECT_EQ(answer, '0');

    // A well-formed launch after them is taken, and is all that arrives.
    EXPECT_EQ(InstanceSocket::handOver(path, urls({"zentrope://openAndUpdate"})), InstanceSocket::HandOver::taken);
    ASSERT_TRUE(waitFor(1)) << "the receiver did not hear the launch";
    Foundation::RunLoop::main().runFor(0.05);
    EXPECT_EQ(received, (std::vector<std::vector<std::string>>{{"zentrope://openAndUpdate"}}));
}
