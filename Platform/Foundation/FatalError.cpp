#include "Foundation/FatalError.h"

#include <cstdio>
#include <cstdlib>

namespace Foundation {

void fatalError(std::string_view message, std::string_view file, unsigned line) noexcept
{
    std::fprintf(stderr, "Fatal error: %.*s: file %.*s, line %u\n", static_cast<int>(message.size()), message.data(),
                 static_cast<int>(file.size()), file.data(), line);
    std::fflush(stderr);
    std::abort();
}

} // namespace Foundation
