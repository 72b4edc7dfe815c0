// Every program the build makes or the README names, run as a user runs it with -h, --help or an
// option it does not take.
#include "testing/PollUntil.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Testing::TemporaryFolder;

struct ProgramRun {
    std::optional<int> exitCode; // none: it did not end by itself within a minute
    std::string out;
    std::string err;
};

std::string contentsOf(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Runs the program in `home`, which also stands for every folder of the user's that a program
// might write (the XDG folders); without a display, so no window can open.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments, const fs::path& home)
{
    const TemporaryFolder output;
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") && !entry.starts_with("HOME=")
            && !entry.starts_with("XDG_"))
            variables.push_back(entry);
    }
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        variables.push_back(std::string(name) + "=" + home.string());
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, home.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (output / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (output / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {std::nullopt, "", "cannot start " + program};
    int status = 0;
    if (!Testing::pollUntil([&] { return waitpid(child, &status, WNOHANG) != 0; }, 60)) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return {std::nullopt, contentsOf(output / "out"), contentsOf(output / "err")};
    }
    return {WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt, contentsOf(output / "out"),
            contentsOf(output / "err")};
}

struct Program {
    const char* name;
    std::string path;
    std::vector<std::string> command; // what comes before the option: the host's command word
    std::string refusal;              // the first line of the answer to an option it does not take
};

} // namespace

// The fault of the dial gallery, which wrote its pictures into a folder named "--help".
TEST(EveryProgram, answersHelpAndAnOptionItDoesNotTakeWithItsUsageAndWritesNothing)
{
    const Program programs[] = {
        {"zentrope-host", ZENTROPE_HOST_PROGRAM, {"render"}, "zentrope-host: render has no option --loud"},
        {"Zentrope", ZENTROPE_APP_PROGRAM, {}, "Zentrope: no option --loud"},
        {"zentrope-dial-gallery", ZENTROPE_DIAL_GALLERY_PROGRAM, {}, "zentrope-dial-gallery: no option --loud"},
        {"zentrope-lintel-gallery", ZENTROPE_LINTEL_GALLERY_PROGRAM, {}, "zentrope-lintel-gallery: no option --loud"},
        {"zentrope-assets", ZENTROPE_ASSETS_PROGRAM, {"generate"}, "zentrope-assets: no option --loud"},
        {"lintel-assets", ZENTROPE_LINTEL_ASSETS_PROGRAM, {}, "lintel-assets: no option --loud"},
        {"app-assets", ZENTROPE_APP_ASSETS_PROGRAM, {}, "app-assets: no option --loud"},
        {"zentrope-cyclebank", ZENTROPE_CYCLEBANK_PROGRAM, {}, "zentrope-cyclebank: no option --loud"},
        {"zentrope-embed", ZENTROPE_EMBED_PROGRAM, {}, "zentrope-embed: no option --loud"},
        {"train.sh", ZENTROPE_TRAINING_SCRIPT, {}, "train.sh: no option --loud"},
    };
    for (const Program& program : programs) {
        for (const char* option : {"--help", "-h", "--loud"}) {
            SCOPED_TRACE(std::string(program.name) + " " + option);
            const TemporaryFolder home;
            std::vector<std::string> arguments = program.command;
            arguments.push_back(option);
            const ProgramRun answer = runProgram(program.path, arguments, home.path());
            const std::string usage = "usage: " + std::string(program.name);
            if (std::string_view(option) == "--loud") {
                EXPECT_EQ(answer.exitCode, 2);
                EXPECT_EQ(answer.err.substr(0, answer.err.find('\n') + 1 + usage.size()), program.refusal + "\n" + usage);
                EXPECT_EQ(answer.out, "");
            } else {
                EXPECT_EQ(answer.exitCode, 0) << answer.err;
                EXPECT_EQ(answer.out.substr(0, usage.size()), usage);
                EXPECT_EQ(answer.err, "");
            }
            EXPECT_EQ(home.listing(), "") << "written in the folder it ran in, or the user's";
        }
    }
}
