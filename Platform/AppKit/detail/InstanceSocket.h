#pragma once

#include "Foundation/URL.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace AppKit::detail {

// How later launches of an application reach the instance that is running: it listens on a
// socket in the user's private runtime folder, and a later launch hands it the URLs it was given,
// then ends. So there is one instance, however often the application is started.
class InstanceSocket {
public:
    // The most a launch may hand over; a message past either bound is refused whole.
    static constexpr std::size_t maximumMessageBytes = 64 * 1024;
    static constexpr std::size_t maximumURLCount = 64;

    using Receiver = std::function<void(std::vector<Foundation::URL> urls)>;

    // "<identifier>.socket" in $XDG_RUNTIME_DIR, or else in a folder of the user's own under the
    // system's temporary folder. None when neither is a folder that only the user can enter. A
    // path of any length serves, so long as the file's own name fits a socket address.
    static std::optional<std::filesystem::path> socketPath(std::string_view identifier);

    // What became of URLs handed to the instance at a path.
    enum class HandOver {
        taken,      // the instance took them
        refused,    // it refused them (the system log says why)
        unanswered, // something listens there, but did not answer in time: a stopped or hung instance
        noInstance, // nothing listens there
    };
    // How long a launch waits for the running instance to answer: connected, handed its URLs and
    // told that they were taken.
    static constexpr std::chrono::seconds answerTime{5};

    // What a launch comes to: its URLs handed over (the launch then ends), an instance that does
    // not answer or refuses them (the launch then ends too, without running), or the socket
    // through which it is the running instance from now on; none of these when no socket can be
    // had (the launch then runs on its own).
    struct Launch {
        bool handedOver = false;
        bool instanceUnanswering = false; // or refusing
        std::unique_ptr<InstanceSocket> socket;
    };
    // Hands the URLs to the running instance, or else becomes it: see handOver() and listen(). A
    // launch that finds another one just starting waits up to two seconds for it to listen, and
    // one that finds the instance silent waits answerTime for it.
    static Launch launch(const std::filesystem::path& path, const std::vector<Foundation::URL>& urls, Receiver receive);

    // Hands the URLs (none: just the wish to be shown) to the instance listening at the path,
    // waiting at most answerTime.
    static HandOver handOver(const std::filesystem::path& path, const std::vector<Foundation::URL>& urls);

    // Listens at the path, which only the user may reach, replacing a socket that a gone instance
    // left behind (a lock file beside the socket, held while an instance lives, tells the two
    // apart).
    // Each later launch's URLs go to `receive` on the main queue; connections from other users are
    // refused, and so is a message that is not a list of URLs within the bounds, or that takes more
    // than two seconds to arrive: either has no effect, and the system log says so. Null when a live
    // instance holds the lock, or the socket cannot be made.
    static std::unique_ptr<InstanceSocket> listen(const std::filesystem::path& path, Receiver receive);

    // listen() in its two steps. First the lock file beside the socket is opened (made when
    // missing), -1 when it cannot be or the socket could not be made; then it is locked, and the
    // socket made. Between the two, the instance that held the lock may end and another begin with
    // a lock file of its own: the lock then taken on the file that was replaced counts for nothing,
    // and listening fails. The second step takes the descriptor over.
    static int openLockFile(const std::filesystem::path& path);
    static std::unique_ptr<InstanceSocket> listen(const std::filesystem::path& path, Receiver receive, int lockFile);

    // Stops listening and removes the socket and its lock file.
    ~InstanceSocket();
    InstanceSocket(const InstanceSocket&) = delete;
    InstanceSocket& operator=(const InstanceSocket&) = delete;

    // The message's form: one URL a line, each line ended by "\n". URLs past maximumURLCount, or
    // past maximumMessageBytes, are left out.
    static std::string encode(const std::vector<Foundation::URL>& urls);
    // The URLs of a message, or nothing when it is anything but such a list within the bounds: a
    // line that is no URL, an empty line, a last line without its end, too many URLs or bytes.
    static std::optional<std::vector<Foundation::URL>> decode(std::string_view message);

    // The user whose process holds the other end of the connected socket; none when the system
    // does not say. Only the user's own launches are heard.
    static std::optional<uid_t> peerUser(int connection);

private:
    InstanceSocket(std::filesystem::path path, int lock, int listener, Receiver receive);
    void serve();
    void answer(int connection);

    std::filesystem::path socketFile;
    int lockFile;
    int listenerSocket;
    int stopPipe[2] = {-1, -1};
    Receiver receiver;
    std::thread server;
};

} // namespace AppKit::detail
