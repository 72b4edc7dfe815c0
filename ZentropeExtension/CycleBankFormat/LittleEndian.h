#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Zentrope {

// Values stored little-endian at any byte position, read and written the same on every machine.
namespace LittleEndian {

namespace detail {
template <typename T>
using Bits = std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;
} // namespace detail

// The value of type T whose bytes start at bytes (no alignment needed).
template <typename T>
T load(const std::uint8_t* bytes) noexcept
{
    detail::Bits<T> bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<detail::Bits<T>>(static_cast<detail::Bits<T>>(bytes[i]) << (8 * i));
    return std::bit_cast<T>(bits);
}

// Writes value's bytes from bytes onwards.
template <typename T>
void store(std::uint8_t* bytes, T value) noexcept
{
    const auto bits = std::bit_cast<detail::Bits<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

} // namespace LittleEndian

} // namespace Zentrope
