#pragma once

namespace Foundation {

// Seconds.
using TimeInterval = double;

// A point in time on the wall clock, in seconds since 1970-01-01 00:00 UTC. A value.
struct Date {
    TimeInterval timeIntervalSince1970 = 0;

    // Any thread: the current time.
    static Date now() noexcept;

    // Seconds from now to the date: negative for a date in the past.
    TimeInterval timeIntervalSinceNow() const noexcept;
    Date addingTimeInterval(TimeInterval seconds) const noexcept { return {timeIntervalSince1970 + seconds}; }

    auto operator<=>(const Date&) const = default;
};

} // namespace Foundation
