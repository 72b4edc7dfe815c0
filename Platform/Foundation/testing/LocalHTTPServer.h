#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <thread>

namespace Foundation {

// For tests: an HTTP server on 127.0.0.1 at a port of the system's choosing that answers every
// request with the same status and body, one connection at a time, on its own thread, until it
// is destroyed.
class LocalHTTPServer {
public:
    // How the response tells where its body ends: by its Content-Length, or by closing.
    enum class BodyEnd { announcedLength, connectionClose };

    explicit LocalHTTPServer(std::string body, int status = 200, BodyEnd bodyEnd = BodyEnd::announcedLength);
    ~LocalHTTPServer();
    LocalHTTPServer(const LocalHTTPServer&) = delete;
    LocalHTTPServer& operator=(const LocalHTTPServer&) = delete;

    // "http://127.0.0.1:<port><path>".
    std::string url(std::string_view path) const;

    // How many requests it has answered so far.
    int requestCount() const noexcept { return requestCount_.load(); }

    // An address on 127.0.0.1 where nothing listens: connecting to it is refused.
    static std::string unreachableURL();

private:
    void serve();
    void answer(int connection);

    const std::string body_;
    const int status_;
    const BodyEnd bodyEnd_;
    int listener_ = -1;
    int stopSignal_ = -1;
    int port_ = 0;
    std::atomic<int> requestCount_{0};
    std::thread thread_;
};

// For tests: a server on 127.0.0.1 that takes connections and never answers, as a host that hangs
// does, until it is destroyed.
class SilentHTTPServer {
public:
    SilentHTTPServer();
    ~SilentHTTPServer();
    SilentHTTPServer(const SilentHTTPServer&) = delete;
    SilentHTTPServer& operator=(const SilentHTTPServer&) = delete;

    // "http://127.0.0.1:<port><path>".
    std::string url(std::string_view path) const;

    // Answers the connection that has waited longest with the body (status 200), late, as a host
    // that was slow does; waits up to 30 seconds for one to come. Whether one came.
    bool answerLate(std::string_view body);

private:
    int listener_ = -1;
    int port_ = 0;
};

} // namespace Foundation
