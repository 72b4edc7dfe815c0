/*
 * Carries a failed load's reason both as a message, through std::runtime_error's what(), and as a
 * Code that callers can switch on without reading text.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace Foundation {

// What a failed URL load throws.
class URLError : public std::runtime_error {
public:
    // URLSession maps any library failure it has no case for to unknown.
    enum class Code : int {
        unknown = -1,
        cancelled = -999,
        timedOut = -1001,
        unsupportedURL = -1002,
        cannotFindHost = -1003,
        cannotConnectToHost = -1004,
        fileDoesNotExist = -1100,
        dataLengthExceedsMaximum = -1103,
        secureConnectionFailed = -1200,
    };

    URLError(Code code, const std::string& description) : std::runtime_error(description), code_(code) {}

    Code code() const noexcept { return code_; }

private:
    Code code_;
};

} // namespace Foundation
