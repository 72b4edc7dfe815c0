#include "Foundation/testing/LocalHTTPServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace Foundation {
namespace {

// A TCP socket bound to 127.0.0.1 at a free port; returns the socket and stores the port.
int bindLoopbackSocket(int& port)
{
    const int socketHandle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then reads back the one it chose.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    // A failure of any of socket, bind or getsockname throws; on success the socket is bound but
    // not yet listening.
    if (socketHandle < 0 || bind(socketHandle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(socketHandle, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("LocalHTTPServer: cannot bind a socket on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return socketHandle;
}

void sendAll(int connection, std::string_view bytes)
{
    while (!bytes.empty()) {
        // MSG_NOSIGNAL makes a write to a client that has closed return an error instead of
        // raising SIGPIPE, which would end the whole test program.
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return; // the client went away
        }
        // A partial send drops only the bytes that went out and loops for the rest.
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// Reads a request's head, which ends at its first empty line; its contents do not matter. False
// when the client went away first.
bool readRequestHead(int connection)
{
    std::string request;
    char buffer[4096];
    // The search covers all the text gathered so far, so the blank line is found even when it is
    // split across two reads, as "\r\n" then "\r\n".
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t received = recv(connection, buffer, sizeof(buffer), 0);
        if (received <= 0) {
            return false;
        }
        request.append(buffer, static_cast<std::size_t>(received));
    }
    return true;
}

void sendResponse(int connection, int status, std::string_view body, bool announcesLength)
{
    // The reason phrase is always "Status" whatever the code, e.g. status 404 gives "HTTP/1.1 404
    // Status".
    std::string head = "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: application/xml\r\n";
    // Without Content-Length the client can only find the end of the body by the connection
    // closing, which happens when the caller closes it after this returns.
    if (announcesLength) {
        head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    }
    sendAll(connection, head + "Connection: close\r\n\r\n");
    sendAll(connection, body);
}

} // namespace

LocalHTTPServer::LocalHTTPServer(std::string body, int status, BodyEnd bodyEnd)
    : body_(std::move(body)), status_(status), bodyEnd_(bodyEnd)
{
    listener_ = bindLoopbackSocket(port_);
    stopSignal_ = eventfd(0, EFD_CLOEXEC);
    if (listen(listener_, 16) != 0 || stopSignal_ < 0) {
        throw std::runtime_error("LocalHTTPServer: cannot listen");
    }
    // The thread starts last, after listener_ and stopSignal_ hold their final values, because
    // serve reads both.
    thread_ = std::thread([this] { serve(); });
}

LocalHTTPServer::~LocalHTTPServer()
{
    const std::uint64_t one = 1;
    // This makes the eventfd counter nonzero, so the serving thread's poll reports POLLIN on the
    // stop handle.
    [[maybe_unused]] const ssize_t written = write(stopSignal_, &one, sizeof(one));
    // Joining comes before closing, so the thread cannot be inside poll or accept on a descriptor
    // that has already been closed.
    thread_.join();
    close(listener_);
    close(stopSignal_);
}

std::string LocalHTTPServer::url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

SilentHTTPServer::SilentHTTPServer()
{
    listener_ = bindLoopbackSocket(port_);
    // The system completes the connections in the backlog; nobody ever reads them.
    if (listen(listener_, 16) != 0)
        throw std::runtime_error("SilentHTTPServer: cannot listen");
}

SilentHTTPServer::~SilentHTTPServer() { close(listener_); }

std::string SilentHTTPServer::url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

bool SilentHTTPServer::answerLate(std::string_view body)
{
    pollfd waiting{listener_, POLLIN, 0};
    // Waits up to 30000 ms for a connection to be pending; a timeout or a poll error both give
    // false.
    if (poll(&waiting, 1, 30'000) <= 0)
        return false;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0)
        return false;
    if (readRequestHead(connection))
        sendResponse(connection, 200, body, true);
    close(connection);
    return true;
}

std::string LocalHTTPServer::unreachableURL()
{
    int port = 0;
    // The socket is closed straight after binding, so the URL names a port that was just free and
    // on which nothing listens.
    close(bindLoopbackSocket(port)); // bound but never listening, then freed
    return "http://127.0.0.1:" + std::to_string(port) + "/zentrope/zentrope.xml";
}

void LocalHTTPServer::serve()
{
    pollfd handles[2] = {{listener_, POLLIN, 0}, {stopSignal_, POLLIN, 0}};
    for (;;) {
        // A timeout of -1 waits with no limit. A poll error or the stop signal ends the loop, and
        // because stop is checked first, a connection that is pending at the same moment is not
        // answered.
        if (poll(handles, 2, -1) < 0 || (handles[1].revents & POLLIN) != 0) {
            return;
        }
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            answer(connection);
            close(connection);
        }
    }
}

void LocalHTTPServer::answer(int connection)
{
    if (!readRequestHead(connection)) {
        return;
    }
    // Only a request whose head arrived in full is counted. The counter is atomic because the test
    // thread reads it while this thread writes it.
    ++requestCount_;
    sendResponse(connection, status_, body_, bodyEnd_ == BodyEnd::announcedLength);
}

} // namespace Foundation
