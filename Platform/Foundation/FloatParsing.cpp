/*
 * Reads a whole text as a float or double with the C library's locale-taking parsers, in a C
 * locale made once, so the decimal point is always ".".
 */
#include "Foundation/FloatParsing.h"

#include <cctype>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace Foundation {

namespace {

template <class Number>
std::optional<Number> numberFromString(std::string_view text, Number (*parse)(const char*, char**, locale_t))
{
    if (text.empty() || text.front() == '\0' || std::isspace(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string whole(text);
    char* end = nullptr;
    const Number value = parse(whole.c_str(), &end, cLocale);
    // "12dB" stops the parser at 'd', two characters in rather than four, so none; an inner NUL
    // ends the C string early and fails likewise.
    if (end != whole.c_str() + whole.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<float> floatFromString(std::string_view text) { return numberFromString<float>(text, strtof_l); }

std::optional<double> doubleFromString(std::string_view text) { return numberFromString<double>(text, strtod_l); }

} // namespace Foundation
