// The host program's peak memory as it renders 1, 5 and 10 minutes of 48 kHz stereo audio from
// a file to a file, measured from outside as the largest resident set of the process. The
// counter peakMegabytes stays flat whatever the length, as a render streams its audio.
#include "zentrope-host/AudioFile.h"
#include "zentrope-host/tests/support/HostProgram.h"
#include "zentrope-host/tests/support/TestSignals.h"
#include "testing/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

using namespace Zentrope;
using Testing::TemporaryFolder;

namespace {

constexpr double rate = 48000;

// Runs the host program to its end; the largest resident set it had, in bytes.
double peakResidentBytes(const std::vector<std::string>& arguments)
{
    const std::string program = builtHostProgram().string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the render failed");
    }
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

void hostRenderPeakMemory(benchmark::State& state)
{
    const TemporaryFolder folder;
    const long minutes = state.range(0);
    writeSineFile(folder / "in.wav", 110, 0.4f, minutes * 60, rate, 2);
    double peak = 0;
    for (auto _ : state) {
        peak = std::max(peak, peakResidentBytes({"render", (folder / "in.wav").string(), "-o", (folder / "out.wav").string()}));
    }
    state.counters["peakMegabytes"] = peak / 1e6;
}

} // namespace

BENCHMARK(hostRenderPeakMemory)->ArgName("minutes")->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
