#include "zentrope-host/RemovedOnSignal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cerrno>
#include <cstring>
#include <string>

namespace Zentrope {

namespace {

// Every signal from outside whose default action ends the program.
constexpr int endingSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGUSR1, SIGUSR2, SIGALRM,
                                 SIGPIPE, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR};

// Prepared before the signal can come: the handler may only unlink and raise.
char markedPath[PATH_MAX];
std::atomic<bool> marked{false};

void removeAndEnd(int signal)
{
    if (marked.load()) {
        unlink(markedPath);
    }
    ::signal(signal, SIG_DFL);
    raise(signal);
}

// Blocks the ending signals on this thread while it lives.
class EndingSignalsHeld {
public:
    EndingSignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : endingSignals) {
            sigaddset(&held, signal);
        }
        pthread_sigmask(SIG_BLOCK, &held, &previous);
    }
    ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t previous;
};

} // namespace

int createFileRemovedOnSignal(const std::filesystem::path& path)
{
    const std::string& text = path.native();
    if (text.size() >= sizeof markedPath) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const EndingSignalsHeld held;
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return descriptor;
    }
    std::memcpy(markedPath, text.c_str(), text.size() + 1);
    marked.store(true);
    endOnSignal();
    return descriptor;
}

void endOnSignal()
{
    struct sigaction action{};
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : endingSignals) {
        // A signal the program was started to ignore (as nohup starts it) stays ignored.
        struct sigaction current{};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
            sigaction(signal, &action, nullptr);
        }
    }
}

void stopRemovingOnSignal() noexcept
{
    marked.store(false);
}

} // namespace Zentrope
