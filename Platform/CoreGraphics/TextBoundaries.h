#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace CoreGraphics {

// Where the insertion point may stand in a UTF-8 text, and where its words start and end, as the
// text library's Unicode rules find them: a base letter with its marks, a Hebrew letter with its
// points, an Indic syllable, a flag and a family of emoji joined by zero-width joiners each count
// as one character. Offsets count bytes; the text's start and end are always boundaries, and a
// byte that is not part of well-formed UTF-8 is a character of its own. Any thread.
class TextBoundaries {
public:
    explicit TextBoundaries(std::string_view text);

    std::size_t size() const { return attributes.size() - 1; }
    // Every character boundary in order, from 0 to the size.
    const std::vector<std::size_t>& characterBoundaries() const { return boundaries; }
    // The next boundary after the offset, or the end; the one before it, or 0.
    std::size_t nextCharacter(std::size_t offset) const;
    std::size_t previousCharacter(std::size_t offset) const;
    // The nearest boundary at or before the offset, and at or after it (offsets past the end give the end).
    std::size_t characterAtOrBefore(std::size_t offset) const;
    std::size_t characterAtOrAfter(std::size_t offset) const;
    // The next end of a word after the offset, or the text's end; the previous start of a word
    // before it, or 0.
    std::size_t nextWordEnd(std::size_t offset) const;
    std::size_t previousWordStart(std::size_t offset) const;
    // The word that the character starting at the offset belongs to, as [start, end); a character
    // outside words (a space, a stop) is a range of its own. Empty at the end of the text.
    std::pair<std::size_t, std::size_t> wordAt(std::size_t offset) const;

private:
    struct Attributes {
        bool cursor = false;
        bool wordStart = false;
        bool wordEnd = false;
        bool inWord = false; // the character starting here lies inside a word
    };

    std::vector<Attributes> attributes; // one per byte offset, the end included
    std::vector<std::size_t> boundaries;
};

// The text cut into its characters, in order.
std::vector<std::string_view> characters(std::string_view text);

} // namespace CoreGraphics
