#pragma once

#include "zentrope-host/HostError.h"

namespace Zentrope {

// Arguments the host cannot take; reported with the usage.
class UsageError : public HostError {
public:
    using HostError::HostError;
};

} // namespace Zentrope
