#pragma once

#include <string>
#include <string_view>

namespace Foundation {

// uppercased() of UTF-8 text: each character's upper-case form by the Unicode tables, the same
// in every locale. Invalid UTF-8 comes back unchanged.
std::string uppercased(std::string_view text);

// uppercased(with: .current) of UTF-8 text: upper case by the rules of the user's locale (the
// C library's LC_CTYPE), such as the Turkish dotted capital I. Invalid UTF-8 comes back unchanged.
std::string uppercasedForCurrentLocale(std::string_view text);

// lowercased(with: .current) of UTF-8 text: lower case by the rules of the user's locale (the
// C library's LC_CTYPE), such as the Turkish dotted and dotless i. Invalid UTF-8 comes back
// unchanged.
std::string lowercasedForCurrentLocale(std::string_view text);

} // namespace Foundation
