#pragma once

#include <source_location>
#include <string_view>

namespace Foundation {

// Stops the process for a state that cannot occur in a correct build. Writes
// "Fatal error: <message>: file <file>, line <line>" to standard error, then aborts.
[[noreturn]] void fatalError(std::string_view message, std::string_view file, unsigned line) noexcept;

// The same, citing the caller's own source file and line.
[[noreturn]] inline void fatalError(std::string_view message,
                                    std::source_location location = std::source_location::current()) noexcept
{
    fatalError(message, location.file_name(), location.line());
}

// Stops the process where a class does not offer an initialiser its base class has: "Use of
// unimplemented initializer '<initializer>' for class '<module.Class>'", citing the caller.
[[noreturn]] void unimplementedInitializer(std::string_view initializer, std::string_view className,
                                           std::source_location location = std::source_location::current()) noexcept;

} // namespace Foundation
