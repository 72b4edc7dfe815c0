/*
 * Hashes values by folding each into a 64-bit state through a multiply-xorshift mixer, starting
 * from a random seed drawn once per process; finalize mixes once more and narrows to size_t.
 */
#include "Festoon/FestoonCore/Hasher.h"

#include <bit>
#include <random>

namespace Festoon {

namespace {

std::uint64_t mix(std::uint64_t value) noexcept
{
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdu;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53u;
    value ^= value >> 33;
    return value;
}

std::uint64_t processSeed()
{
    // Two draws fill the high and low halves of the seed.
    static const std::uint64_t seed = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) | device();
    }();
    return seed;
}

} // namespace

Hasher::Hasher() noexcept : state(processSeed()) {}

void Hasher::combine(std::uint64_t value) noexcept
{
    state = mix(state ^ (value + 0x9e3779b97f4a7c15u + (state << 6) + (state >> 2)));
}

void Hasher::combine(float value) noexcept
{
    // -0.0f compares equal to 0, so it takes 0.0f's bits before hashing.
    combine(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value == 0 ? 0.0f : value)));
}

std::size_t Hasher::finalize() const noexcept
{
    return static_cast<std::size_t>(mix(state));
}

} // namespace Festoon
