#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace Foundation {

// A set of Unicode characters. A value.
class CharacterSet {
public:
    // Letters, marks and digits of every script (Unicode categories L, M and N).
    static CharacterSet alphanumerics();
    // The characters of the UTF-8 text.
    explicit CharacterSet(std::string_view charactersIn);

    CharacterSet unioned(const CharacterSet& other) const;
    CharacterSet inverted() const;
    bool contains(char32_t character) const { return test(character); }

private:
    explicit CharacterSet(std::function<bool(char32_t)> membership) : test(std::move(membership)) {}

    std::function<bool(char32_t)> test;
};

// The byte offset in the UTF-8 text of its first character in the set, or nothing. Invalid UTF-8
// holds no characters.
std::optional<std::size_t> rangeOfCharacter(std::string_view text, const CharacterSet& set);

} // namespace Foundation
