#pragma once

#include <cstddef>
#include <limits>
#include <optional>

namespace Combine {

// A failure type that has no values: the publisher never fails.
struct Never {};

namespace Subscribers {

// How many more values a subscriber takes.
class Demand {
public:
    static constexpr Demand unlimited() { return Demand(std::numeric_limits<std::size_t>::max()); }
    static constexpr Demand none() { return Demand(0); }
    static constexpr Demand max(std::size_t count) { return Demand(count); }

    constexpr bool isUnlimited() const { return count == std::numeric_limits<std::size_t>::max(); }
    constexpr std::optional<std::size_t> maxCount() const { return isUnlimited() ? std::nullopt : std::optional(count); }
    // Unlimited stays unlimited.
    constexpr Demand operator+(Demand other) const
    {
        return isUnlimited() || other.isUnlimited() ? unlimited() : Demand(count + other.count);
    }
    friend constexpr bool operator==(Demand, Demand) = default;

private:
    constexpr explicit Demand(std::size_t count) : count(count) {}
    std::size_t count;
};

// The end of a stream: finished, or a failure with its error.
template <class Failure>
struct Completion {
    std::optional<Failure> failure;

    static Completion finished() { return {}; }
    bool isFinished() const { return !failure; }
};

} // namespace Subscribers
} // namespace Combine
