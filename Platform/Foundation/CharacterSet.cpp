/*
 * Builds character sets as membership predicates over code points using GLib's Unicode tables, and
 * composes them by wrapping copies of those predicates. rangeOfCharacter walks validated UTF-8 one
 * character at a time.
 */
#include "Foundation/CharacterSet.h"

#include <glib.h>

#include <algorithm>
#include <string>

namespace Foundation {

CharacterSet CharacterSet::alphanumerics()
{
    return CharacterSet([](char32_t character) {
        const gunichar unichar = character;
        // Letters come from g_unichar_isalpha, marks from g_unichar_ismark, and numbers from the
        // three categories Nd, Nl and No.
        return g_unichar_isalpha(unichar) || g_unichar_ismark(unichar) || g_unichar_type(unichar) == G_UNICODE_DECIMAL_NUMBER
            || g_unichar_type(unichar) == G_UNICODE_LETTER_NUMBER || g_unichar_type(unichar) == G_UNICODE_OTHER_NUMBER;
    });
}

CharacterSet::CharacterSet(std::string_view charactersIn)
{
    std::u32string characters;
    // Text that is not valid UTF-8 gives an empty set, which contains nothing.
    if (g_utf8_validate(charactersIn.data(), static_cast<gssize>(charactersIn.size()), nullptr))
        for (const gchar* at = charactersIn.data(); at < charactersIn.data() + charactersIn.size(); at = g_utf8_next_char(at))
            characters += static_cast<char32_t>(g_utf8_get_char(at));
    test = [characters](char32_t character) { return characters.find(character) != std::u32string::npos; };
}

CharacterSet CharacterSet::unioned(const CharacterSet& other) const
{
    // Both predicates are captured by copy, so the result stays valid after either set is gone.
    return CharacterSet([first = test, second = other.test](char32_t character) { return first(character) || second(character); });
}

CharacterSet CharacterSet::inverted() const
{
    return CharacterSet([members = test](char32_t character) { return !members(character); });
}

std::optional<std::size_t> rangeOfCharacter(std::string_view text, const CharacterSet& set)
{
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        return std::nullopt;
    for (const gchar* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at))
        if (set.contains(static_cast<char32_t>(g_utf8_get_char(at))))
            return static_cast<std::size_t>(at - text.data());
    return std::nullopt;
}

} // namespace Foundation
