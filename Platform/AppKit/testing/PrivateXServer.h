#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace AppKit {

// An X server (Xvfb) of a test's own, which the test can take away from the programs that use it.
class PrivateXServer {
public:
    // Starts Xvfb on a free display number with a screen of the size ("1280x1024", in pixels) and
    // waits up to 10 s for it to take connections; none runs when Xvfb is missing or does not start.
    explicit PrivateXServer(const std::string& screenSize = "1280x1024");
    // Ends the server if it still runs.
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // The display's name, such as ":5"; none when no server runs.
    const std::optional<std::string>& displayName() const { return name; }
    // Ends the server, as when it crashes or its machine goes away.
    void end();

private:
    pid_t server = 0;
    std::optional<std::string> name;
};

} // namespace AppKit
