/*
 * Returns the given text unchanged: the key, or the value when one is given.
 */
#include "Foundation/LocalizedString.h"

namespace Foundation {

std::string NSLocalizedString(std::string_view key, std::string_view)
{
    return std::string(key);
}

std::string NSLocalizedString(std::string_view, std::string_view value, std::string_view)
{
    return std::string(value);
}

} // namespace Foundation
