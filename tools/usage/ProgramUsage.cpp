#include "usage/ProgramUsage.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace Zentrope {

bool asksForUsage(std::span<const std::string_view> arguments)
{
    return std::ranges::any_of(arguments, [](std::string_view argument) { return argument == "-h" || argument == "--help"; });
}

std::optional<int> answerUsageQuestions(std::span<const std::string_view> arguments, const ProgramUsage& usage,
                                        std::initializer_list<std::string_view> options)
{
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
    return std::nullopt;
}

int refuseArguments(const ProgramUsage& usage, std::string_view problem)
{
    std::cerr << usage.program << ": " << problem << "\n" << usage.text;
    return 2;
}

} // namespace Zentrope
