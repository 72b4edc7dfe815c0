// zentrope-host: stands in for an audio host. It finds the plug-in in the application bundle
// beside it, loads it and renders audio files through it; see usageText() for the commands.
#include "zentrope-host/CommandLine.h"
#include "zentrope-host/HostCommands.h"
#include "zentrope-host/UsageError.h"
#include "usage/ProgramUsage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <vector>

namespace Zentrope {

namespace {

// Whether the path names what standard output writes to (-o /dev/stdout): the audio goes there,
// and words would spoil it.
bool isStandardOutput(const std::filesystem::path& path)
{
    struct stat named{};
    struct stat standardOutput{};
    return stat(path.c_str(), &named) == 0 && fstat(STDOUT_FILENO, &standardOutput) == 0 && named.st_dev == standardOutput.st_dev
           && named.st_ino == standardOutput.st_ino;
}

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
            render(command.render, applicationBundlePath(),
                   command.render.output && isStandardOutput(*command.render.output) ? std::cerr : std::cout);
            break;
        case CommandKind::edit:
            edit(command.edit, applicationBundlePath(), std::cout, std::cerr);
            break;
        }
        return EXIT_SUCCESS;
    } catch (const UnknownArgumentError& error) {
        return refuseArguments({.program = "zentrope-host", .text = usageText()}, error.what());
    } catch (const UsageError& error) {
        std::cerr << "zentrope-host: " << error.what() << "\n";
        return refusedArgumentsStatus;
    } catch (const std::exception& error) {
        std::cerr << "zentrope-host: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}

} // namespace

} // namespace Zentrope

int main(int argc, char** argv)
{
    return Zentrope::runCommand(std::vector<std::string_view>(argv + 1, argv + argc));
}
