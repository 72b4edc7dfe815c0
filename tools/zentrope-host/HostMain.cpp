// zentrope-host: stands in for an audio host. It finds the plug-in in the application bundle
// beside it, loads it and renders audio files through it; see usageText() for the commands.
#include "zentrope-host/CommandLine.h"
#include "zentrope-host/HostCommands.h"
#include "zentrope-host/UsageError.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <vector>

namespace {

int runCommand(const std::vector<std::string_view>& arguments)
{
    try {
        const Command command = parseCommandLine(arguments);
        switch (command.kind) {
        case CommandKind::help:
            std::cout << usageText();
            break;
        case CommandKind::list:
            listComponents(applicationBundlePath(), std::cout);
            break;
        case CommandKind::params:
            listParameters(applicationBundlePath(), std::cout);
            break;
        case CommandKind::presets:
            listPresets(std::cout);
            break;
        case CommandKind::render:
            render(command.render, applicationBundlePath(), std::cout);
            break;
        }
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        std::cerr << "zentrope-host: " << error.what() << " (zentrope-host --help shows the commands)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "zentrope-host: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}

// Ends the process once its work is done, as a host quits: at once, without the exit-time
// teardown of the libraries. The plug-in's update check may still be under way on a thread of its
// own and must not have them torn down under it (the TLS library's exit handler frees locks that
// the check may be taking); the host itself has nothing left to tear down, its output being
// written, closed and flushed.
[[noreturn]] void quit(int status)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check(); // what the skipped teardown would have run
#endif
    std::_Exit(status);
}

} // namespace

int main(int argc, char** argv)
{
    quit(runCommand(std::vector<std::string_view>(argv + 1, argv + argc)));
}
