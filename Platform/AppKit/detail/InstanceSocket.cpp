#include "AppKit/detail/InstanceSocket.h"

#include "Dispatch/DispatchQueue.h"
#include "Foundation/SystemLog.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace AppKit::detail {

namespace fs = std::filesystem;

namespace {

constexpr char accepted = '1';
constexpr char refused = '0';
constexpr auto waitForMessage = std::chrono::seconds(2);

// A folder only this user can enter: a real folder (not a link), owned by the user, closed to
// everyone else.
bool isPrivateFolder(const fs::path& folder)
{
    struct stat status {};
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid() &&
           (status.st_mode & 077) == 0;
}

// The lock file beside the socket.
fs::path lockPathOf(const fs::path& socket) { return socket.string() + ".lock"; }

// Bounds the socket's sends (and its connecting) or receives by the time left until the deadline.
void setTimeout(int socket, int option, std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::max(std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now()),
                               std::chrono::microseconds(1000));
    const timeval value{static_cast<time_t>(left.count() / 1000000), static_cast<suseconds_t>(left.count() % 1000000)};
    setsockopt(socket, SOL_SOCKET, option, &value, sizeof(value));
}

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int release() { return std::exchange(fd, -1); }
    int fd;
};

// The address of a socket at the path. A path too long for an address (a runtime folder deep in
// the tree) is reached through its folder instead: the address names the socket inside the folder
// that a descriptor holds open while the address lives ("/proc/self/fd/<folder>/<name>"), so one
// instance runs wherever the folder is.
class SocketAddress {
public:
    explicit SocketAddress(const fs::path& path)
    {
        address.sun_family = AF_UNIX;
        std::string text = path.string();
        if (text.size() >= sizeof(address.sun_path)) {
            folder.fd = open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (folder.fd < 0)
                return;
            text = "/proc/self/fd/" + std::to_string(folder.fd) + "/" + path.filename().string();
        }
        if (text.size() >= sizeof(address.sun_path))
            return;
        std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
        usable = true;
    }

    // Whether the path has an address: false when the socket's own name is too long for one, or
    // its folder cannot be opened.
    explicit operator bool() const { return usable; }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }
    socklen_t size() const { return sizeof(address); }

private:
    sockaddr_un address{};
    Descriptor folder{-1};
    bool usable = false;
};

bool sendAll(int socket, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(std::size_t(sent));
    }
    return true;
}

// The whole message, up to the end the sender marks by shutting its side; nothing when it runs
// past the bound or does not end in time.
std::optional<std::string> receiveMessage(int connection)
{
    const auto deadline = std::chrono::steady_clock::now() + waitForMessage;
    std::string message;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{connection, POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&readable, 1, int(left.count())) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        const ssize_t received = recv(connection, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (received == 0)
            return message;
        if (received < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return std::nullopt;
        }
        if (message.size() + std::size_t(received) > InstanceSocket::maximumMessageBytes)
            return std::nullopt;
        message.append(buffer, std::size_t(received));
    }
}

} // namespace

std::optional<fs::path> InstanceSocket::socketPath(std::string_view identifier)
{
    const std::string file = std::string(identifier) + ".socket";
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/' && isPrivateFolder(runtime))
        return fs::path(runtime) / file;
    std::error_code error;
    const fs::path own = fs::temp_directory_path(error) / (std::string(identifier) + "-" + std::to_string(getuid()));
    if (error)
        return std::nullopt;
    mkdir(own.c_str(), 0700);
    if (!isPrivateFolder(own))
        return std::nullopt;
    return own / file;
}

std::string InstanceSocket::encode(const std::vector<Foundation::URL>& urls)
{
    std::string message;
    for (std::size_t index = 0; index < std::min(urls.size(), maximumURLCount); ++index) {
        const std::string& text = urls[index].absoluteString();
        if (message.size() + text.size() + 1 > maximumMessageBytes || text.find('\n') != std::string::npos)
            break;
        message += text + "\n";
    }
    return message;
}

std::optional<std::vector<Foundation::URL>> InstanceSocket::decode(std::string_view message)
{
    if (message.size() > maximumMessageBytes || (!message.empty() && !message.ends_with('\n')))
        return std::nullopt;
    std::vector<Foundation::URL> urls;
    while (!message.empty()) {
        const std::size_t end = message.find('\n');
        std::optional<Foundation::URL> url = Foundation::URL::withString(message.substr(0, end));
        if (!url || urls.size() == maximumURLCount)
            return std::nullopt;
        urls.push_back(std::move(*url));
        message.remove_prefix(end + 1);
    }
    return urls;
}

InstanceSocket::HandOver InstanceSocket::handOver(const fs::path& path, const std::vector<Foundation::URL>& urls)
{
    const SocketAddress address(path);
    if (!address)
        return HandOver::noInstance;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.fd < 0)
        return HandOver::noInstance;
    // An instance that is stopped still has connections queued for it, until its queue is full:
    // every step waits, for the time that is left, and no longer.
    const auto deadline = std::chrono::steady_clock::now() + answerTime;
    const auto timedOut = [] { return errno == EAGAIN || errno == EWOULDBLOCK; };
    setTimeout(socket.fd, SO_SNDTIMEO, deadline);
    if (connect(socket.fd, address.get(), address.size()) != 0)
        return timedOut() ? HandOver::unanswered : HandOver::noInstance;
    if (!sendAll(socket.fd, encode(urls)) || shutdown(socket.fd, SHUT_WR) != 0)
        return timedOut() ? HandOver::unanswered : HandOver::noInstance;
    setTimeout(socket.fd, SO_RCVTIMEO, deadline);
    char answer = 0;
    const ssize_t received = recv(socket.fd, &answer, 1, 0);
    if (received == 1)
        return answer == accepted ? HandOver::taken : HandOver::refused;
    return received < 0 && timedOut() ? HandOver::unanswered : HandOver::noInstance;
}

int InstanceSocket::openLockFile(const fs::path& path)
{
    if (!SocketAddress(path))
        return -1;
    return open(lockPathOf(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

std::unique_ptr<InstanceSocket> InstanceSocket::listen(const fs::path& path, Receiver receive)
{
    return listen(path, std::move(receive), openLockFile(path));
}

std::unique_ptr<InstanceSocket> InstanceSocket::listen(const fs::path& path, Receiver receive, int lockFile)
{
    Descriptor lock(lockFile);
    const SocketAddress address(path);
    if (!address)
        return nullptr;
    // Whoever holds the lock is the running instance; the system lets go of it when that ends,
    // so a socket found without a lock holder is stale. The holder removes the lock file before it
    // lets go: a lock taken on a file that is no longer at its path (opened just before its
    // holder removed it) is no lock.
    const fs::path lockPath = lockPathOf(path);
    if (lock.fd < 0 || flock(lock.fd, LOCK_EX | LOCK_NB) != 0)
        return nullptr;
    struct stat held {};
    struct stat named {};
    if (fstat(lock.fd, &held) != 0 || lstat(lockPath.c_str(), &named) != 0 || held.st_dev != named.st_dev || held.st_ino != named.st_ino)
        return nullptr;
    // From here on, failing gives the lock up: its file goes with it.
    struct LockFileRemoval {
        const fs::path& lockPath;
        bool kept = false;
        ~LockFileRemoval()
        {
            if (!kept)
                unlink(lockPath.c_str());
        }
    } removal{lockPath};
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0) {
        if (!S_ISSOCK(status.st_mode) || status.st_uid != getuid() || unlink(path.c_str()) != 0)
            return nullptr;
    }
    Descriptor listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (listener.fd < 0 || bind(listener.fd, address.get(), address.size()) != 0)
        return nullptr;
    if (chmod(path.c_str(), 0600) != 0 || ::listen(listener.fd, 8) != 0) {
        unlink(path.c_str());
        return nullptr;
    }
    removal.kept = true;
    return std::unique_ptr<InstanceSocket>(new InstanceSocket(path, lock.release(), listener.release(), std::move(receive)));
}

InstanceSocket::Launch InstanceSocket::launch(const fs::path& path, const std::vector<Foundation::URL>& urls, Receiver receive)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        switch (handOver(path, urls)) {
        case HandOver::taken:
            return {.handedOver = true, .socket = nullptr};
        // An instance that refused the URLs is running all the same: the launch must not run
        // beside it.
        case HandOver::refused:
        case HandOver::unanswered:
            return {.instanceUnanswering = true, .socket = nullptr};
        case HandOver::noInstance:
            break;
        }
        if (auto socket = listen(path, receive))
            return {.socket = std::move(socket)};
        // Another launch holds the lock but does not listen yet, or nothing can be had at all.
        if (std::chrono::steady_clock::now() >= deadline)
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

InstanceSocket::InstanceSocket(fs::path path, int lock, int listener, Receiver receive)
    : socketFile(std::move(path)), lockFile(lock), listenerSocket(listener), receiver(std::move(receive))
{
    if (pipe2(stopPipe, O_CLOEXEC) != 0)
        stopPipe[0] = stopPipe[1] = -1;
    server = std::thread([this] { serve(); });
}

InstanceSocket::~InstanceSocket()
{
    if (stopPipe[1] >= 0)
        (void)write(stopPipe[1], "x", 1);
    server.join();
    unlink(socketFile.c_str());
    close(listenerSocket);
    for (const int end : stopPipe) {
        if (end >= 0)
            close(end);
    }
    // The lock goes last, so a new instance never finds this one's socket in place; its file goes
    // while it is still held, so that nothing of the instance stays behind.
    unlink(lockPathOf(socketFile).c_str());
    close(lockFile);
}

void InstanceSocket::serve()
{
    for (;;) {
        pollfd watched[2] = {{listenerSocket, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
        if (poll(watched, stopPipe[0] >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (watched[1].revents != 0)
            return;
        const Descriptor connection(accept4(listenerSocket, nullptr, nullptr, SOCK_CLOEXEC));
        if (connection.fd >= 0)
            answer(connection.fd);
    }
}

std::optional<uid_t> InstanceSocket::peerUser(int connection)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    if (getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof(peer))
        return std::nullopt;
    return peer.uid;
}

void InstanceSocket::answer(int connection)
{
    const std::optional<uid_t> peer = peerUser(connection);
    if (!peer) {
        Foundation::systemLog("Refused a connection to the instance socket whose user is unknown");
        return;
    }
    if (*peer != getuid()) {
        Foundation::systemLog("Refused a connection to the instance socket from user %@: only the user's own launches "
                              "are heard",
                              {std::to_string(*peer)});
        return;
    }
    const std::optional<std::string> message = receiveMessage(connection);
    std::optional<std::vector<Foundation::URL>> urls = message ? decode(*message) : std::nullopt;
    if (!urls) {
        Foundation::systemLog("Refused a launch's message: it is not a list of at most %@ URLs in %@ bytes, "
                              "each on a line of its own, that came within two seconds",
                              {std::to_string(maximumURLCount), std::to_string(maximumMessageBytes)});
        sendAll(connection, std::string_view(&refused, 1));
        return;
    }
    // A launch that gave up waiting (this instance was stopped) said it was not heard: what it
    // sent then does nothing.
    if (!sendAll(connection, std::string_view(&accepted, 1)))
        return;
    Dispatch::DispatchQueue::main().async([receive = receiver, urls = std::move(*urls)]() mutable { receive(std::move(urls)); });
}

} // namespace AppKit::detail
