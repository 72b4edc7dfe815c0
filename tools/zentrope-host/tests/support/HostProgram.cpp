#include "zentrope-host/tests/support/HostProgram.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace Zentrope {

namespace fs = std::filesystem;

namespace {

std::string contentsOf(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace

fs::path builtApplicationBundle()
{
    return ZENTROPE_APP_BUNDLE;
}

fs::path builtHostProgram()
{
    return ZENTROPE_HOST_PROGRAM;
}

HostRun runHost(const std::vector<std::string>& arguments, const fs::path& folder)
{
    // The program's output goes to files outside the folder, so the folder holds only what the
    // program itself writes there.
    const fs::path outFile = fs::temp_directory_path() / ("zentrope-host-out-" + std::to_string(getpid()));
    const fs::path errFile = fs::temp_directory_path() / ("zentrope-host-err-" + std::to_string(getpid()));
    const std::string program = builtHostProgram().string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    int status = 0;
    waitpid(child, &status, 0);

    HostRun run{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), contentsOf(outFile), contentsOf(errFile)};
    fs::remove(outFile);
    fs::remove(errFile);
    return run;
}

} // namespace Zentrope
