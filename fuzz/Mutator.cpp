#include "fuzz/Mutator.h"

#include <algorithm>
#include <array>

namespace Fuzz {
namespace {

constexpr std::array<std::uint8_t, 16> tellingBytes{0x00, 0x01, 0x7f, 0x80, 0xff, 0xfe, '<', '>', '&', ';',
                                                    '"', '\n', '%', '[', '{', 0xc0};

constexpr std::array<std::uint64_t, 18> tellingIntegers{
    0, 1, 2, 3, 4, 0x7f, 0x80, 0xff, 0x7fff, 0x8000, 0xffff, 44100, 0x7fffffff, 0x80000000, 0xffffffff,
    0x100000000, 0x7fffffffffffffff, ~std::uint64_t{0}};

constexpr std::array<std::string_view, 22> tellingNumbers{
    "0", "-1", "1", "-0", "2147483647", "2147483648", "-2147483649", "4294967295", "4294967296",
    "9223372036854775807", "18446744073709551616", "99999999999999999999999999999999999999", "1e308", "1e309",
    "-1e309", "4.9e-324", "1e-400", "nan", "inf", "0x10", "1.5", "65536"};

bool isDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

} // namespace

Mutator::Mutator(std::uint64_t seed, std::vector<std::string_view> tokens, std::size_t maximumSize)
    : random(seed), tokens(std::move(tokens)), maximumSize(std::max<std::size_t>(maximumSize, 1))
{
}

std::size_t Mutator::below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random); }

// Mostly few, now and then very many: deep nesting and long runs need the many.
std::size_t Mutator::repeatCount()
{
    constexpr std::array<std::size_t, 8> counts{2, 3, 8, 65, 100, 1000, 10000, 100000};
    return below(3) == 0 ? counts[below(counts.size())] : 1 + below(4);
}

void Mutator::insert(Bytes& bytes, std::size_t at, std::string_view piece, std::size_t times)
{
    if (piece.empty() || bytes.size() >= maximumSize)
        return;
    times = std::min(times, (maximumSize - bytes.size()) / piece.size());
    Bytes repeated;
    repeated.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        repeated.insert(repeated.end(), piece.begin(), piece.end());
    bytes.insert(bytes.begin() + std::ptrdiff_t(at), repeated.begin(), repeated.end());
}

Bytes Mutator::mutate(const Bytes& base, const Bytes& other)
{
    Bytes bytes = base;
    for (std::size_t count = 1 + below(below(8) + 1); count > 0; --count)
        mutateOnce(bytes, other);
    if (bytes.size() > maximumSize)
        bytes.resize(maximumSize);
    return bytes;
}

void Mutator::mutateOnce(Bytes& bytes, const Bytes& other)
{
    const std::size_t size = bytes.size();
    const auto position = [&] { return below(size + 1); };
    const std::size_t kind = below(12);
    switch (kind) {
    case 0: // a bit flipped
        if (size > 0)
            bytes[below(size)] ^= std::uint8_t(1u << below(8));
        break;
    case 1: // a byte of a telling value, or any value
        if (size > 0)
            bytes[below(size)] = below(2) ? tellingBytes[below(tellingBytes.size())] : std::uint8_t(below(256));
        break;
    case 2: { // an integer of a telling value: a length, count or offset gone huge, zero or off by one
        const std::size_t width = std::size_t(1) << below(4);
        if (size < width)
            break;
        std::uint64_t value = below(4) == 0 ? size + below(3) - 1 : tellingIntegers[below(tellingIntegers.size())];
        if (below(4) == 0)
            value = ~value + 1; // its negative
        const std::size_t at = below(size - width + 1);
        const bool bigEndian = below(2);
        for (std::size_t i = 0; i < width; ++i)
            bytes[at + (bigEndian ? width - 1 - i : i)] = std::uint8_t(value >> (8 * i));
        break;
    }
    case 3: { // a number in text swapped for an extreme one
        if (size == 0)
            break;
        const auto start = std::find_if(bytes.begin() + std::ptrdiff_t(below(size)), bytes.end(), isDigit);
        if (start == bytes.end())
            break;
        const auto end = std::find_if_not(start, bytes.end(), isDigit);
        const std::string_view number = tellingNumbers[below(tellingNumbers.size())];
        const auto at = bytes.erase(start, end);
        bytes.insert(at, number.begin(), number.end());
        break;
    }
    case 4: // cut short
        bytes.resize(below(size + 1));
        break;
    case 5: { // a range taken out
        const std::size_t from = position();
        bytes.erase(bytes.begin() + std::ptrdiff_t(from), bytes.begin() + std::ptrdiff_t(from + below(std::min<std::size_t>(size - from, 64) + 1)));
        break;
    }
    case 6: // a token put in
    case 7: // a token put in many times: nesting and runs
        if (!tokens.empty())
            insert(bytes, position(), tokens[below(tokens.size())], kind == 7 ? repeatCount() : 1);
        break;
    case 8: { // a range of the input repeated where it stands
        if (size == 0)
            break;
        const std::size_t from = below(size);
        const std::size_t length = 1 + below(std::min<std::size_t>(size - from, 32));
        const Bytes piece(bytes.begin() + std::ptrdiff_t(from), bytes.begin() + std::ptrdiff_t(from + length));
        insert(bytes, from, std::string_view(reinterpret_cast<const char*>(piece.data()), piece.size()), repeatCount());
        break;
    }
    case 9: { // spliced with the other input: this one's head, the other's tail
        if (other.empty())
            break;
        bytes.resize(position());
        const std::size_t from = below(other.size());
        bytes.insert(bytes.end(), other.begin() + std::ptrdiff_t(from), other.end());
        break;
    }
    case 10: { // a range of the other input put in
        if (other.empty())
            break;
        const std::size_t from = below(other.size());
        const std::size_t length = 1 + below(std::min<std::size_t>(other.size() - from, 256));
        bytes.insert(bytes.begin() + std::ptrdiff_t(position()), other.begin() + std::ptrdiff_t(from),
                     other.begin() + std::ptrdiff_t(from + length));
        break;
    }
    default: { // random bytes put in
        const std::size_t at = position();
        Bytes noise(1 + below(16));
        for (std::uint8_t& byte : noise)
            byte = std::uint8_t(below(256));
        bytes.insert(bytes.begin() + std::ptrdiff_t(at), noise.begin(), noise.end());
        break;
    }
    }
}

} // namespace Fuzz
