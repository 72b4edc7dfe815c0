#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace Zentrope {

// A program's usage, as it answers arguments that ask for it or that it cannot take.
struct ProgramUsage {
    std::string_view program; // the program's name, to begin its messages with
    std::string_view text;    // "usage: ..." and any lines more, ending in a newline
    std::size_t fewestArguments = 0;
    std::size_t mostArguments = std::numeric_limits<std::size_t>::max();
    std::string_view takes = {}; // what it takes, as in "<program>: takes one folder"
};

// The status a program ends with when it refuses its arguments.
inline constexpr int refusedArgumentsStatus = 2;

// Whether the arguments (those after the program's name) ask for the usage: -h or --help.
bool asksForUsage(std::span<const std::string_view> arguments);

// What a program answers, from main(), before it does anything else: to -h or --help anywhere,
// the usage on standard output, status 0; to an argument that begins with "-" and is none of
// `options`, or to fewer or more arguments than it takes, the problem and the usage on standard
// error, status 2. None when the program goes on.
std::optional<int> answerUsageQuestions(int argc, const char* const* argv, const ProgramUsage& usage,
                                        std::initializer_list<std::string_view> options = {});

// Arguments the program cannot take: "<program>: <problem>" and the usage on standard error;
// returns the status to end with, refusedArgumentsStatus.
int refuseArguments(const ProgramUsage& usage, std::string_view problem);

} // namespace Zentrope
