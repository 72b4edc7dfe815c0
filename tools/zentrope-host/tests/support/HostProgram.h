#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Zentrope {

// The built application bundle and host program, for tests and benchmarks that work with the
// plug-in as a host sees it.
std::filesystem::path builtApplicationBundle();
std::filesystem::path builtHostProgram();

// What one run of the host program did.
struct HostRun {
    int exitCode = -1;
    std::string out; // standard output
    std::string err; // standard error
};

// Runs the built host program with the arguments in the folder, and waits for it.
HostRun runHost(const std::vector<std::string>& arguments, const std::filesystem::path& folder);

} // namespace Zentrope
