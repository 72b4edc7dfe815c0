/*
 * Runs Xvfb as a child process and learns its display number through a pipe that Xvfb writes to
 * once it accepts connections. The name is set only when a number arrives. Otherwise the child is
 * ended, and the test is told no display is available. end() may be called early and again by the
 * destructor, since it clears the process id.
 */
#include "AppKit/testing/PrivateXServer.h"

#include "AppKit/testing/DisplayRequirement.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace AppKit {

PrivateXServer::PrivateXServer(const std::string& screenSize)
{
    int ready[2];
    if (pipe(ready) != 0)
        return;
    server = fork();
    if (server == 0) {
        // Xvfb writes its display number to the descriptor once it takes connections.
        close(ready[0]);
        // The child's output and errors go nowhere, so a test's log shows none of Xvfb's messages.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        const std::string descriptor = std::to_string(ready[1]);
        // Appending "x24" asks for a 24-bit depth, so "1280x1024" becomes "1280x1024x24".
        const std::string screen = screenSize + "x24";
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(), "-noreset", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only when Xvfb could not be run. The child leaves at once without the parent's
        // cleanup, and closing its end of the pipe lets the read below stop empty.
        _exit(127);
    }
    close(ready[1]);
    std::string number;
    pollfd readable{ready[0], POLLIN, 0};
    char digit = 0;
    // Reads the number one digit at a time until its newline. Each wait gives up after 10 s, and a
    // failed fork (a negative id) reads nothing.
    while (server > 0 && poll(&readable, 1, 10'000) > 0 && read(ready[0], &digit, 1) == 1 && digit != '\n')
        number += digit;
    close(ready[0]);
    if (!number.empty()) {
        name = ":" + number;
    } else {
        end();
        noteMissingDisplay("no X server of the test's own: scripts/setup.sh installs Xvfb");
    }
}

PrivateXServer::~PrivateXServer() { end(); }

void PrivateXServer::end()
{
    if (server > 0) {
        kill(server, SIGTERM);
        // Waiting reaps the child, so no finished server is left behind as a zombie.
        waitpid(server, nullptr, 0);
    }
    server = 0;
}

} // namespace AppKit
