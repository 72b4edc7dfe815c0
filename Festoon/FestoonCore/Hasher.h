#pragma once

#include <cstddef>
#include <cstdint>

namespace Festoon {

// Combines values into one hash. Seeded once per process run, so hashes are comparable within a
// run only.
class Hasher {
public:
    Hasher() noexcept;

    void combine(std::uint64_t value) noexcept;
    // Positive and negative zero combine alike.
    void combine(float value) noexcept;

    std::size_t finalize() const noexcept;

private:
    std::uint64_t state;
};

} // namespace Festoon
