/*
 * Prints a fatal message with file and line to standard error, flushes it and aborts; the
 * initializer variant builds its message and takes the same path.
 */
#include "Foundation/FatalError.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Foundation {

void fatalError(std::string_view message, std::string_view file, unsigned line) noexcept
{
    // %.*s with explicit lengths prints string_views that need not end in a NUL.
    std::fprintf(stderr, "Fatal error: %.*s: file %.*s, line %u\n", static_cast<int>(message.size()), message.data(),
                 static_cast<int>(file.size()), file.data(), line);
    std::fflush(stderr);
    std::abort();
}

void unimplementedInitializer(std::string_view initializer, std::string_view className, std::source_location location) noexcept
{
    const std::string message = "Use of unimplemented initializer '" + std::string(initializer) + "' for class '" + std::string(className) + "'";
    fatalError(message, location);
}

} // namespace Foundation
