/*
 * Finds character boundaries and word edges in UTF-8 text through Pango, then answers offset
 * queries from them. The constructor repairs ill-formed bytes, asks Pango for per-character
 * attributes and stores them by byte offset next to a sorted boundary list. It then patches
 * missing word starts and marks the characters inside words, so the queries only search these two
 * tables.
 */
#include "CoreGraphics/TextBoundaries.h"

#include <pango/pango.h>

#include <algorithm>
#include <limits>
#include <string>

namespace CoreGraphics {

namespace {

// The text library takes only well-formed UTF-8: every byte that is not (a NUL among them)
// becomes a '?', which keeps the offsets and makes the byte a character of its own.
std::string wellFormed(std::string_view text)
{
    std::string copy(text);
    std::size_t at = 0;
    while (at < copy.size()) {
        const char* end = nullptr;
        if (g_utf8_validate(copy.data() + at, static_cast<gssize>(copy.size() - at), &end))
            break;
        // end points at the first bad byte; that byte becomes '?' and validation resumes after it,
        // so a byte 0xFF between a and b gives "a?b", still three bytes long.
        at = static_cast<std::size_t>(end - copy.data());
        copy[at++] = '?';
    }
    return copy;
}

} // namespace

TextBoundaries::TextBoundaries(std::string_view text)
    : attributes(text.size() + 1)
{
    const std::string checked = wellFormed(text);
    const auto characters = static_cast<std::size_t>(g_utf8_strlen(checked.data(), static_cast<gssize>(checked.size())));
    std::vector<PangoLogAttr> logAttributes(characters + 1);
    pango_get_log_attrs(checked.data(), static_cast<int>(checked.size()), -1, pango_language_get_default(), logAttributes.data(),
                        static_cast<int>(logAttributes.size()));
    std::vector<std::size_t> codePoints;
    const char* at = checked.data();
    for (const PangoLogAttr& log : logAttributes) {
        const auto offset = static_cast<std::size_t>(at - checked.data());
        codePoints.push_back(offset);
        Attributes& here = attributes[offset];
        // The start and end count as boundaries even where Pango leaves them unmarked, so
        // boundaries always runs from 0 to the size; an empty text yields just {0}.
        here.cursor = log.is_cursor_position || offset == 0 || offset == checked.size();
        here.wordStart = log.is_word_start;
        here.wordEnd = log.is_word_end;
        if (here.cursor)
            boundaries.push_back(offset);
        // The last entry stands for the end itself, and stepping past it would read beyond the
        // text.
        if (offset < checked.size())
            at = g_utf8_next_char(at);
    }
    // Where a word follows another with nothing between them, the text library may mark only the
    // first one's end (kana after kanji, say): a word's end followed by another end, with no start
    // between, starts the word that ends there.
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    std::size_t endWithoutStart = none;
    // Example: two words at 0-3 and 3-6 marked start 0, end 3, end 6. At 3 the end is remembered;
    // at 6 another end arrives with no start since, so offset 3 becomes a start.
    for (const std::size_t offset : codePoints) {
        Attributes& here = attributes[offset];
        if (here.wordStart)
            endWithoutStart = none;
        else if (here.wordEnd && endWithoutStart != none)
            attributes[endWithoutStart].wordStart = true;
        if (here.wordEnd && !here.wordStart)
            endWithoutStart = offset;
    }
    bool inWord = false;
    for (const std::size_t offset : codePoints) {
        Attributes& here = attributes[offset];
        // An end is cleared before a start is applied, so an offset that ends one word and starts
        // the next stays inside a word; the text's end never does.
        if (here.wordEnd)
            inWord = false;
        if (here.wordStart)
            inWord = true;
        here.inWord = inWord && offset < checked.size();
    }
}

std::size_t TextBoundaries::nextCharacter(std::size_t offset) const
{
    const auto next = std::upper_bound(boundaries.begin(), boundaries.end(), offset);
    return next == boundaries.end() ? size() : *next;
}

std::size_t TextBoundaries::previousCharacter(std::size_t offset) const
{
    const auto next = std::lower_bound(boundaries.begin(), boundaries.end(), offset);
    return next == boundaries.begin() ? 0 : *(next - 1);
}

std::size_t TextBoundaries::characterAtOrBefore(std::size_t offset) const
{
    // For an offset inside the text, upper_bound finds a boundary past 0, so stepping back stays
    // in the list.
    return offset >= size() ? size() : *(std::upper_bound(boundaries.begin(), boundaries.end(), offset) - 1);
}

std::size_t TextBoundaries::characterAtOrAfter(std::size_t offset) const
{
    return offset >= size() ? size() : *std::lower_bound(boundaries.begin(), boundaries.end(), offset);
}

std::size_t TextBoundaries::nextWordEnd(std::size_t offset) const
{
    // Only offsets where a code point starts carry flags, so other bytes are passed over; with no
    // end found, the text's end is returned.
    for (std::size_t at = offset + 1; at < size(); ++at)
        if (attributes[at].wordEnd)
            return at;
    return size();
}

std::size_t TextBoundaries::previousWordStart(std::size_t offset) const
{
    for (std::size_t at = std::min(offset, size()); at-- > 0;)
        if (attributes[at].wordStart)
            return at;
    return 0;
}

std::pair<std::size_t, std::size_t> TextBoundaries::wordAt(std::size_t offset) const
{
    // Snaps to the start of the character holding the offset. In "hi there", offset 4 lies in a
    // word that starts at 3 and ends at 8, giving {3, 8}.
    offset = characterAtOrBefore(offset);
    if (offset >= size())
        return {size(), size()};
    if (!attributes[offset].inWord)
        return {offset, nextCharacter(offset)};
    return {attributes[offset].wordStart ? offset : previousWordStart(offset), nextWordEnd(offset)};
}

std::vector<std::string_view> characters(std::string_view text)
{
    const TextBoundaries found(text);
    const std::vector<std::size_t>& boundaries = found.characterBoundaries();
    std::vector<std::string_view> pieces;
    // Slices the original text, not the repaired copy, so ill-formed bytes come back unchanged; an
    // empty text gives no pieces.
    for (std::size_t index = 1; index < boundaries.size(); ++index)
        pieces.push_back(text.substr(boundaries[index - 1], boundaries[index] - boundaries[index - 1]));
    return pieces;
}

} // namespace CoreGraphics
