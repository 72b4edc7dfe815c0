#include "Foundation/StringCase.h"

#include <glib.h>

namespace Foundation {

std::string uppercased(std::string_view text)
{
    const auto length = static_cast<gssize>(text.size());
    if (!g_utf8_validate(text.data(), length, nullptr))
        return std::string(text);
    std::string result;
    for (const gchar* character = text.data(); character < text.data() + text.size(); character = g_utf8_next_char(character)) {
        gchar encoded[6];
        const gint size = g_unichar_to_utf8(g_unichar_toupper(g_utf8_get_char(character)), encoded);
        result.append(encoded, static_cast<std::size_t>(size));
    }
    return result;
}

std::string lowercasedForCurrentLocale(std::string_view text)
{
    const auto length = static_cast<gssize>(text.size());
    if (!g_utf8_validate(text.data(), length, nullptr))
        return std::string(text);
    gchar* lowered = g_utf8_strdown(text.data(), length);
    std::string result(lowered);
    g_free(lowered);
    return result;
}

} // namespace Foundation
