/*
 * Keeps a per-thread stack of tracking scopes linked through each scope's outer pointer, so scopes
 * must end in reverse order of creation and on the thread that made them.
 */
#include "Observation/ObservationTracking.h"

#include "Observation/detail/Tracking.h"

namespace Observation::detail {

namespace {
thread_local TrackingScope* innermostScope = nullptr;
} // namespace

TrackingScope::TrackingScope(std::function<void()> onChange)
    : tracking_(std::make_shared<Tracking>()), outer_(innermostScope)
{
    tracking_->onChange = std::move(onChange);
    innermostScope = this;
}

TrackingScope::~TrackingScope()
{
    innermostScope = outer_;
}

TrackingScope* TrackingScope::innermost() noexcept
{
    return innermostScope;
}

} // namespace Observation::detail
