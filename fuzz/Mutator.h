#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace Fuzz {

using Bytes = std::vector<std::uint8_t>;

// Makes new inputs from valid ones, the same for the same seed: bit flips, bytes and integers of
// telling values (huge lengths, counts and offsets, little- and big-endian), numbers in text
// swapped for extreme ones, truncations, erasures, a format's tokens inserted or repeated (deep
// nesting, entity tricks), ranges repeated, splices of two inputs.
class Mutator {
public:
    Mutator(std::uint64_t seed, std::vector<std::string_view> tokens, std::size_t maximumSize);

    // `base` changed by one to eight mutations; `other` is the input it may be spliced with.
    Bytes mutate(const Bytes& base, const Bytes& other);

    // A number below `bound` (which is above 0), from the mutator's own sequence.
    std::size_t below(std::size_t bound);

private:
    void mutateOnce(Bytes& bytes, const Bytes& other);
    void insert(Bytes& bytes, std::size_t at, std::string_view piece, std::size_t times);
    std::size_t repeatCount();

    std::mt19937_64 random;
    std::vector<std::string_view> tokens;
    std::size_t maximumSize;
};

} // namespace Fuzz
