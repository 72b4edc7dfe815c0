#include "Foundation/LocalizedString.h"

namespace Foundation {

std::string NSLocalizedString(std::string_view key, std::string_view)
{
    return std::string(key);
}

} // namespace Foundation
