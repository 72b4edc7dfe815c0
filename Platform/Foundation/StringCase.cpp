/*
 * Converts UTF-8 text to upper or lower case with glib and returns invalid input untouched.
 * uppercased maps each character on its own through glib's Unicode tables, while the locale-aware
 * variants use glib's whole-string conversions.
 */
#include "Foundation/StringCase.h"

#include <glib.h>

namespace Foundation {

std::string uppercased(std::string_view text)
{
    const auto length = static_cast<gssize>(text.size());
    if (!g_utf8_validate(text.data(), length, nullptr))
        return std::string(text);
    std::string result;
    // The loop works one character at a time, so each maps to exactly one character, encoded in at
    // most the six bytes g_unichar_to_utf8 writes.
    for (const gchar* character = text.data(); character < text.data() + text.size(); character = g_utf8_next_char(character)) {
        gchar encoded[6];
        const gint size = g_unichar_to_utf8(g_unichar_toupper(g_utf8_get_char(character)), encoded);
        result.append(encoded, static_cast<std::size_t>(size));
    }
    return result;
}

namespace {

// One of glib's locale-aware case conversions, which return a fresh string.
std::string convertedForCurrentLocale(std::string_view text, gchar* (*convert)(const gchar*, gssize))
{
    const auto length = static_cast<gssize>(text.size());
    // Validation comes first because glib's string conversions expect valid UTF-8.
    if (!g_utf8_validate(text.data(), length, nullptr))
        return std::string(text);
    gchar* converted = convert(text.data(), length);
    std::string result(converted);
    // glib allocates the converted string; it is copied into the std::string and then released
    // with g_free.
    g_free(converted);
    return result;
}

} // namespace

std::string uppercasedForCurrentLocale(std::string_view text) { return convertedForCurrentLocale(text, g_utf8_strup); }

std::string lowercasedForCurrentLocale(std::string_view text) { return convertedForCurrentLocale(text, g_utf8_strdown); }

} // namespace Foundation
