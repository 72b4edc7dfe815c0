#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Observation {

namespace detail {

struct Tracking;

// Makes a tracking the innermost scope of this thread while it exists.
class TrackingScope {
public:
    explicit TrackingScope(std::function<void()> onChange);
    ~TrackingScope();
    TrackingScope(const TrackingScope&) = delete;
    TrackingScope& operator=(const TrackingScope&) = delete;

    // The innermost scope of this thread, or null.
    static TrackingScope* innermost() noexcept;
    const std::shared_ptr<Tracking>& tracking() const noexcept { return tracking_; }

private:
    std::shared_ptr<Tracking> tracking_;
    TrackingScope* outer_;
};

} // namespace detail

// Runs `apply` and returns its result, recording the observable properties it reads on this
// thread (reads inside a nested tracking belong to that one only). The first later write of any
// of them calls `onChange` once, on the writing thread, after the write; to follow further
// changes, track again. `onChange` must not own what it would outlive: hold views weakly.
template <class Apply>
decltype(auto) withObservationTracking(Apply&& apply, std::function<void()> onChange)
{
    detail::TrackingScope scope(std::move(onChange));
    return std::forward<Apply>(apply)();
}

} // namespace Observation
