#include "Foundation/FloatParsing.h"

#include <cctype>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace Foundation {

std::optional<float> floatFromString(std::string_view text)
{
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string whole(text);
    char* end = nullptr;
    const float value = strtof_l(whole.c_str(), &end, cLocale);
    if (end != whole.c_str() + whole.size())
        return std::nullopt;
    return value;
}

} // namespace Foundation
