/*
 * Finds a needle in text while ignoring case and diacritics. Both strings are folded into
 * lower-case base characters with glib, the folded text is searched, and the match is mapped back
 * to byte offsets in the original through a table of origins, one per folded character.
 */
#include "Foundation/StringSearch.h"

#include <glib.h>

#include <array>
#include <string>
#include <vector>

namespace Foundation {

namespace {

// The text as base characters in lower case, each with the byte range of the character it came
// from.
struct FoldedText {
    // characters and origins stay parallel: origins[i] is the byte range of the source character
    // that gave characters[i]. One character can give several entries, and a lone combining mark
    // gives none.
    std::u32string characters;
    std::vector<StringRange> origins;
};

std::optional<FoldedText> folded(std::string_view text)
{
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        return std::nullopt;
    FoldedText result;
    for (const gchar* at = text.data(); at < text.data() + text.size();) {
        const gchar* next = g_utf8_next_char(at);
        const StringRange origin{static_cast<std::size_t>(at - text.data()), static_cast<std::size_t>(next - text.data())};
        std::array<gunichar, G_UNICHAR_MAX_DECOMPOSITION_LENGTH> parts{};
        // Canonical decomposition (FALSE) splits "é" into "e" and a combining acute accent;
        // dropping the mark and lowering the rest leaves "e".
        const gsize count = g_unichar_fully_decompose(g_utf8_get_char(at), FALSE, parts.data(), parts.size());
        for (gsize index = 0; index < count; ++index) {
            if (g_unichar_ismark(parts[index]))
                continue;
            result.characters += static_cast<char32_t>(g_unichar_tolower(parts[index]));
            result.origins.push_back(origin);
        }
        at = next;
    }
    return result;
}

} // namespace

std::optional<StringRange> localizedStandardRange(std::string_view text, std::string_view needle)
{
    const auto haystack = folded(text);
    const auto wanted = folded(needle);
    // A needle that folds to nothing, such as one made only of combining marks, is treated like an
    // empty needle.
    if (!haystack || !wanted || wanted->characters.empty())
        return std::nullopt;
    const std::size_t found = haystack->characters.find(wanted->characters);
    if (found == std::u32string::npos)
        return std::nullopt;
    // The range runs from the start of the first matched character's source to the end of the last
    // one's. In "Café" the needle "e" matches folded index 3, whose origin is bytes [3, 5).
    return StringRange{haystack->origins[found].lowerBound,
                       haystack->origins[found + wanted->characters.size() - 1].upperBound};
}

} // namespace Foundation
