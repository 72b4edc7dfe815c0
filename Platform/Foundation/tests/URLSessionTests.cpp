#include "Foundation/SystemLog.h"
#include "Foundation/URLError.h"
#include "Foundation/URLSession.h"
#include "Foundation/testing/LocalHTTPServer.h"
#include "testing/PollUntil.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using Foundation::LocalHTTPServer;
using Foundation::URL;
using Foundation::URLError;
using Foundation::URLSession;

namespace {

std::string load(const std::string& address)
{
    const Foundation::Data body = URLSession::shared().data(*URL::withString(address));
    return {body.begin(), body.end()};
}

URLError::Code failureOf(const std::string& address)
{
    try {
        load(address);
    } catch (const URLError& error) {
        return error.code();
    }
    ADD_FAILURE() << address << " loaded";
    return URLError::Code::unknown;
}

// A socket on 127.0.0.1 that takes connections into its backlog and never answers them, so a load
// from it stays under way until its timeout.
class SilentListener {
public:
    SilentListener()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || listen(socket_, 1) != 0) {
            throw std::runtime_error("cannot listen on 127.0.0.1");
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { close(socket_); }

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/zentrope/zentrope.xml"; }

    // Waits until a client has connected.
    void waitForAConnection() const
    {
        pollfd handle{socket_, POLLIN, 0};
        poll(&handle, 1, 10'000);
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port_ = 0;
};

// Whether a socket of this process is still connected to the given port on 127.0.0.1.
bool aSocketIsConnectedTo(int port)
{
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        sockaddr_in peer{};
        socklen_t length = sizeof(peer);
        if (getpeername(std::stoi(entry.path().filename()), reinterpret_cast<sockaddr*>(&peer), &length) == 0 &&
            peer.sin_family == AF_INET && ntohs(peer.sin_port) == port) {
            return true;
        }
    }
    return false;
}

// How the load that exitDuringALoad() starts has ended, once it has, and the port it loads from.
std::atomic<const char*> loadOutcome{nullptr};
std::atomic<int> loadPort{0};

// Starts a load that the server holds, then exits while it is under way. An exit handler
// registered before the process's first load runs after the one the session registers then: it
// finds the load's connection already closed, since the session waits for the load to let go,
// and says how the load ended, after waiting up to 30 seconds (a sanitizer build on a busy machine)
// for the loading thread to see it end.
[[noreturn]] void exitDuringALoad()
{
    std::atexit([] {
        const bool connected = aSocketIsConnectedTo(loadPort);
        const bool ended = Testing::pollUntil([] { return loadOutcome.load() != nullptr; }, 30);
        std::fprintf(stderr, "the load %s; its connection was %s when the exit went on\n",
                     ended ? loadOutcome.load() : "was still under way", connected ? "still open" : "closed");
    });
    const SilentListener server;
    loadPort = server.port();
    std::thread([address = server.url()] {
        try {
            load(address);
            loadOutcome = "ended: loaded";
        } catch (const URLError& error) {
            loadOutcome = error.code() == URLError::Code::cancelled ? "ended: cancelled" : "ended: failed";
        }
    }).detach();
    server.waitForAConnection();
    std::exit(0);
}

} // namespace

TEST(URLSession, loadsAServedBodyWhateverItsStatus)
{
    for (const int status : {200, 404, 500}) {
        SCOPED_TRACE(status);
        const LocalHTTPServer server("<rss>feed</rss>", status);

        EXPECT_EQ(load(server.url("/zentrope/zentrope.xml")), "<rss>feed</rss>");
        EXPECT_EQ(server.requestCount(), 1);
    }
}

TEST(URLSession, loadsAFileURL)
{
    const Testing::TemporaryFolder folder;
    const fs::path file = folder.write("feed.xml", "<rss/>");

    EXPECT_EQ(load("file://" + file.string()), "<rss/>");
    fs::remove(file);
    EXPECT_EQ(failureOf("file://" + file.string()), URLError::Code::fileDoesNotExist);
}

TEST(URLSession, takesABodyUpToItsLimitAndRefusesALargerOneHoweverItEnds)
{
    using BodyEnd = LocalHTTPServer::BodyEnd;
    for (const BodyEnd bodyEnd : {BodyEnd::announcedLength, BodyEnd::connectionClose}) {
        SCOPED_TRACE(bodyEnd == BodyEnd::announcedLength ? "announced length" : "until close");
        const LocalHTTPServer fits(std::string(URLSession::maximumBodySize, 'x'), 200, bodyEnd);
        const LocalHTTPServer tooLarge(std::string(URLSession::maximumBodySize + 1, 'x'), 200, bodyEnd);

        EXPECT_EQ(load(fits.url("/")).size(), URLSession::maximumBodySize);
        std::vector<std::string> log;
        const auto previous = Foundation::setSystemLogSink([&log](std::string_view line) { log.emplace_back(line); });
        EXPECT_EQ(failureOf(tooLarge.url("/")), URLError::Code::dataLengthExceedsMaximum);
        Foundation::setSystemLogSink(previous);
        EXPECT_EQ(log, std::vector<std::string>{"The load of " + tooLarge.url("/") +
                                                " is stopped: its body is larger than 1048576 bytes"});
    }
}

TEST(URLSession, throwsForAnAddressItCannotLoad)
{
    EXPECT_EQ(failureOf(LocalHTTPServer::unreachableURL()), URLError::Code::cannotConnectToHost);
    EXPECT_EQ(failureOf("zentrope://openAndUpdate"), URLError::Code::unsupportedURL);
    EXPECT_EQ(failureOf("ftp://127.0.0.1/feed.xml"), URLError::Code::unsupportedURL);
}

// The TLS library's exit handler once freed its locks under a load that was still running: the
// exit now cancels a load under way, and waits for it to let go, before that handler runs.
TEST(URLSessionDeathTest, exitCancelsALoadStillUnderWay)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the child has made no load before
    EXPECT_EXIT(exitDuringALoad(), testing::ExitedWithCode(0),
                "the load ended: cancelled; its connection was closed when the exit went on");
}
