/*
 * Turns a dotted version string into one 64-bit number for ordering. It splits the string on dots,
 * skips empty pieces, parses each remaining piece as a signed decimal, scales it by its position
 * and adds it to the total. Each multiplication and addition saturates instead of overflowing.
 */
#include "ZentropeExtension/Editor/VersionWeight.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Zentrope {

namespace {

// Gives the limit in the direction an overflow was heading: the minimum for a negative result, the
// maximum otherwise.
constexpr std::int64_t saturated(bool negative)
{
    return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

// The piece as a whole integer with an optional "+" or "-", else 0.
std::int64_t pieceValue(std::string_view piece)
{
    const bool plus = piece.starts_with('+');
    // A leading "+" is stripped, but a "-" stays in number so that from_chars yields the negative
    // value; "+-3" keeps its "-" in digits, fails the digit check and weighs 0.
    const std::string_view number = plus ? piece.substr(1) : piece; // from_chars takes "-" but not "+"
    const std::string_view digits = !plus && number.starts_with('-') ? number.substr(1) : number;
    // Pieces such as "2b" or "rc1" weigh 0 rather than the value of their leading digits, because
    // every character after the sign must be a digit.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    std::int64_t value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc()) {
        return 0; // too large for 64 bits
    }
    return value;
}

std::int64_t saturatingMultiply(std::int64_t value, std::int64_t multiplier)
{
    std::int64_t product = 0;
    // The multipliers passed in are positive, so an overflowing product heads toward the sign of
    // value.
    return __builtin_mul_overflow(value, multiplier, &product) ? saturated(value < 0) : product;
}

std::int64_t saturatingAdd(std::int64_t sum, std::int64_t term)
{
    std::int64_t result = 0;
    // An overflowing sum heads toward the sign of the term, so a negative term saturates at the
    // minimum.
    return __builtin_add_overflow(sum, term, &result) ? saturated(term < 0) : result;
}

} // namespace

std::int64_t convertVersionToWeight(std::string_view version) noexcept
{
    std::int64_t weight = 0;
    int index = 0;
    while (!version.empty()) {
        // With no dot left, find returns npos and the piece is the whole remainder.
        const std::size_t dot = std::min(version.find('.'), version.size());
        const std::string_view piece = version.substr(0, dot);
        // Skips the dot as well, but never moves past the end when the piece ran to the end.
        version.remove_prefix(std::min(dot + 1, version.size()));
        // The empty piece does not advance index, so "1..2" weighs the same as "1.2": 10200.
        if (piece.empty()) {
            continue;
        }
        const std::int64_t multiplier = index == 0 ? 10000 : index == 1 ? 100 : 1;
        weight = saturatingAdd(weight, saturatingMultiply(pieceValue(piece), multiplier));
        ++index;
    }
    return weight;
}

} // namespace Zentrope
