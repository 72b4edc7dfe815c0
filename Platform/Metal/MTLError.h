#pragma once

#include <stdexcept>
#include <string>

namespace Metal {

// What the device throws when a library or a pipeline cannot be made.
class MTLError : public std::runtime_error {
public:
    enum class Code {
        libraryNotFound,   // the bundle has no library file
        libraryInvalid,    // the file is not a library, or names code this process lacks
        pipelineInvalid,   // a function is missing or of the wrong kind, or the format is not drawable
    };

    MTLError(Code code, const std::string& message) : std::runtime_error(message), errorCode(code) {}

    Code code() const noexcept { return errorCode; }

private:
    Code errorCode;
};

} // namespace Metal
