/*
 * Opens URLs through a test opener when one is set, otherwise by spawning xdg-open, found on PATH
 * with this process's environment. open() copies the opener under the mutex and calls it outside
 * the lock, so swapping openers meanwhile leaves a running call untouched.
 */
#include "AppKit/NSWorkspace.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

extern char** environ;

namespace AppKit {
namespace {

bool handToDesktop(const Foundation::URL& url)
{
    std::string program = "xdg-open";
    std::string argument = url.absoluteString();
    // posix_spawnp wants non-const char pointers, hence mutable string copies that outlive the
    // spawn call.
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        return false;
    }
    // The opener may take a while (it can start the application); reap it in the background.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

} // namespace

NSWorkspace& NSWorkspace::shared() noexcept
{
    static NSWorkspace workspace;
    return workspace;
}

bool NSWorkspace::open(const Foundation::URL& url)
{
    URLOpener opener;
    {
        std::lock_guard lock(openerMutex);
        opener = testOpener;
    }
    return opener ? opener(url) : handToDesktop(url);
}

NSWorkspace::URLOpener NSWorkspace::setURLOpenerForTesting(URLOpener opener)
{
    std::lock_guard lock(openerMutex);
    std::swap(opener, testOpener);
    return opener;
}

} // namespace AppKit
