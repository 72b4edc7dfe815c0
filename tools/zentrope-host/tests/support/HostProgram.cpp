/*
 * Starts the built host program as a child process with posix_spawn, given its arguments, working
 * folder, environment changes and signals to ignore, and collects how it ended. Its standard
 * output and error go to files in a private temporary folder. waitFor reads those files, the exit
 * status and the peak resident size, and marks the child as ended. If waitFor never sees the child
 * end, the destructor kills and reaps it. runHost is the start-and-wait-without-limit case.
 */
#include "zentrope-host/tests/support/HostProgram.h"

#include "testing/PollUntil.h"

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

// The inherited environment that environmentWith copies.
extern char** environ;

namespace Zentrope {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string.
std::string contentsOf(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// This process's environment with the changes made.
std::vector<std::string> environmentWith(const HostProcess::Environment& changes)
{
    std::vector<std::string> variables;
    // An inherited entry is dropped when any change names it, whether the change sets or removes
    // it. The name is the text before the first '='; for example, a change {"HOME", none} drops
    // "HOME=/root".
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        bool changed = false;
        for (const auto& change : changes)
            changed = changed || change.first == name;
        if (!changed)
            variables.push_back(entry);
    }
    // Only changes that carry a value are added, after all the inherited entries.
    for (const auto& [name, value] : changes)
        if (value)
            variables.push_back(name + "=" + *value);
    return variables;
}

} // namespace

fs::path builtApplicationBundle()
{
    // Both paths come from macros that must be defined when this file is compiled.
    return ZENTROPE_APP_BUNDLE;
}

fs::path builtHostProgram()
{
    return ZENTROPE_HOST_PROGRAM;
}

HostProcess::HostProcess(const std::vector<std::string>& arguments, const fs::path& folder, const Environment& environment,
                         const std::vector<int>& ignoredSignals)
{
    // The output folder is a member, so it exists before the constructor body runs.
    const fs::path outFile = output / "out";
    const fs::path errFile = output / "err";
    const std::string program = builtHostProgram().string();
    // argv[0] is the program's own path. The casts only meet posix_spawn's char* const* signature,
    // and every pointed-to string outlives the spawn.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> variables = environmentWith(environment);
    std::vector<char*> envp;
    // envp points into the strings in variables, so variables must stay unchanged until
    // posix_spawn has run.
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in order in the child, so the opens below happen after the change of
    // folder.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The program starts as from a shell: every signal at its default action, none blocked,
    // whatever this process ignores or blocks; but a signal ignored here while it starts stays
    // ignored there.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    // The set starts full, so every signal is reset to its default action in the child. Each
    // signal to ignore is removed from the set so that it keeps its disposition. That disposition
    // is set to SIG_IGN here for the moment of the spawn, and the old one is saved.
    sigfillset(&signals);
    std::vector<struct sigaction> dispositions(ignoredSignals.size());
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    for (std::size_t index = 0; index < ignoredSignals.size(); ++index) {
        sigdelset(&signals, ignoredSignals[index]);
        sigaction(ignoredSignals[index], &ignore, &dispositions[index]);
    }
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // The child's pid is written into the child member.
    const int spawned = posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    // The saved dispositions are restored whether or not the spawn succeeded.
    for (std::size_t index = 0; index < ignoredSignals.size(); ++index) {
        sigaction(ignoredSignals[index], &dispositions[index], nullptr);
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself rather than setting errno. Throwing here means
    // the destructor never runs, so nothing is killed.
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));
    }
}

HostProcess::~HostProcess()
{
    if (!ended) {
        // SIGKILL cannot be caught. waitpid then reaps the child so no zombie is left.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

std::optional<HostRun> HostProcess::waitFor(std::optional<double> seconds)
{
    int status = 0;
    rusage usage{};
    if (!seconds) {
        wait4(child, &status, 0, &usage);
    } else if (!Testing::pollUntil([&] { return wait4(child, &status, WNOHANG, &usage) != 0; }, *seconds)) {
        return std::nullopt;
    }
    ended = true;
    // exitCode stays -1 unless the child exited normally. The peak size is the child's ru_maxrss
    // from wait4.
    return HostRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, contentsOf(output / "out"), contentsOf(output / "err"),
                   WIFSIGNALED(status) ? WTERMSIG(status) : 0, usage.ru_maxrss};
}

std::string HostProcess::errorSoFar() const
{
    return contentsOf(output / "err");
}

HostRun runHost(const std::vector<std::string>& arguments, const fs::path& folder)
{
    HostProcess process(arguments, folder);
    // Dereferencing is sound because a wait with no limit always returns a run.
    return *process.waitFor(std::nullopt);
}

} // namespace Zentrope
