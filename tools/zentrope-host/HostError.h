#pragma once

#include <stdexcept>

namespace Zentrope {

// A failure the host reports to its user as one line: what went wrong, and with what.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Zentrope
