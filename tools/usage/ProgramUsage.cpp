/*
 * Checks a program's command-line arguments against its usage. A help flag prints the usage text
 * and answers 0. An unknown option, or a count out of range, prints the problem and the usage to
 * standard error and answers the refusal status. Otherwise no status comes back, and the caller
 * goes on.
 */
#include "usage/ProgramUsage.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace Zentrope {

bool asksForUsage(std::span<const std::string_view> arguments)
{
    return std::ranges::any_of(arguments, [](std::string_view argument) { return argument == "-h" || argument == "--help"; });
}

std::optional<int> answerUsageQuestions(int argc, const char* const* argv, const ProgramUsage& usage,
                                        std::initializer_list<std::string_view> options)
{
    // Leaves out the program name. The min keeps an argc of 0 from starting past the end, so the
    // list is empty then.
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    if (asksForUsage(arguments)) {
        std::cout << usage.text;
        return 0;
    }
    for (const std::string_view argument : arguments) {
        // A lone "-" is no option.
        if (argument.size() > 1 && argument.starts_with('-') && std::ranges::find(options, argument) == options.end()) {
            return refuseArguments(usage, "no option " + std::string(argument));
        }
    }
    // Options count too: with a most of 2, "a --x b" counts 3 and is refused.
    if (arguments.size() < usage.fewestArguments || arguments.size() > usage.mostArguments) {
        return refuseArguments(usage, "takes " + std::string(usage.takes));
    }
    return std::nullopt;
}

int refuseArguments(const ProgramUsage& usage, std::string_view problem)
{
    std::cerr << usage.program << ": " << problem << "\n" << usage.text;
    return refusedArgumentsStatus;
}

} // namespace Zentrope
