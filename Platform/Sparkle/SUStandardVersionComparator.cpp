/*
 * Turns each version text into one number per "."-separated part, then compares the two lists
 * position by position, a position past a list's end counting as 0.
 */
#include "Sparkle/SUStandardVersionComparator.h"

#include <cstdint>
#include <vector>

namespace Sparkle {

namespace {

// The parts' numbers, saturating rather than overflowing.
std::vector<std::uint64_t> numbers(std::string_view version)
{
    std::vector<std::uint64_t> parts;
    std::size_t start = 0;
    // The <= gives an empty text or a trailing "." a last part of 0: "" reads [0], "1." reads [1,
    // 0].
    while (start <= version.size()) {
        const std::size_t end = std::min(version.find('.', start), version.size());
        std::uint64_t value = 0;
        // Reading stops at a part's first non-digit, so "0b2" reads 0; past the bound the value
        // stays at UINT64_MAX.
        for (std::size_t i = start; i < end && version[i] >= '0' && version[i] <= '9'; ++i)
            value = value > (UINT64_MAX - 9) / 10 ? UINT64_MAX : value * 10 + std::uint64_t(version[i] - '0');
        parts.push_back(value);
        start = end + 1;
    }
    return parts;
}

} // namespace

int SUStandardVersionComparator::compareVersion(std::string_view a, std::string_view b)
{
    const std::vector<std::uint64_t> left = numbers(a);
    const std::vector<std::uint64_t> right = numbers(b);
    // "10" against "9.99" reads [10] and [9, 99]; 10 > 9 at position 0 decides, giving 1.
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        const std::uint64_t l = i < left.size() ? left[i] : 0;
        const std::uint64_t r = i < right.size() ? right[i] : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

} // namespace Sparkle
