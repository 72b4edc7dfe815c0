#pragma once

#include "zentrope-host/HostError.h"

namespace Zentrope {

// Arguments the host cannot take, such as a value out of range; reported in one line.
class UsageError : public HostError {
public:
    using HostError::HostError;
};

// An option or a command the host does not know, or none at all; reported with the usage.
class UnknownArgumentError : public UsageError {
public:
    using UsageError::UsageError;
};

} // namespace Zentrope
