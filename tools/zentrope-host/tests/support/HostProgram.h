#pragma once

#include "testing/TemporaryFolder.h"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zentrope {

// The built application bundle and host program, for tests and benchmarks that work with the
// plug-in as a host sees it.
std::filesystem::path builtApplicationBundle();
std::filesystem::path builtHostProgram();

// What one run of the host program did.
struct HostRun {
    int exitCode = -1; // -1 when a signal ended it
    std::string out; // standard output
    std::string err; // standard error
    int endingSignal = 0; // the signal that ended it; 0 when it exited
    long peakResidentKilobytes = 0; // the most memory it held at once
};

// The built host program running on its own, while a test works with it (its window, say).
class HostProcess {
public:
    // Environment variables to set for it (a value), or to leave out (none).
    using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

    // Starts the program with the arguments in the folder, every signal at its default action but
    // those it is to ignore from the start (as nohup starts a program ignoring SIGHUP). Throws
    // std::runtime_error when it cannot.
    HostProcess(const std::vector<std::string>& arguments, const std::filesystem::path& folder, const Environment& environment = {},
                const std::vector<int>& ignoredSignals = {});
    // Ends the program if it is still running.
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // Waits up to `seconds` for the program to end (none: for as long as it takes); what it did,
    // or none while it still runs.
    std::optional<HostRun> waitFor(std::optional<double> seconds);
    // What it has written to standard error so far.
    std::string errorSoFar() const;
    pid_t processID() const { return child; }

private:
    pid_t child = 0;
    bool ended = false;
    // The program's standard output and error go to files here, outside the folder it runs in,
    // so that folder holds only what the program itself writes there.
    Testing::TemporaryFolder output;
};

// Runs the built host program with the arguments in the folder, and waits for it.
HostRun runHost(const std::vector<std::string>& arguments, const std::filesystem::path& folder);

} // namespace Zentrope
