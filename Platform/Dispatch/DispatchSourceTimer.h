#pragma once

#include "Dispatch/DispatchQueue.h"
#include "Dispatch/DispatchTime.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace Dispatch {

// Runs its handler on a queue at a deadline and then, when it repeats, at every interval after
// it (fire times that passed unseen are skipped). Made suspended: nothing fires before resume().
// Held by std::shared_ptr; any thread.
class DispatchSourceTimer : public std::enable_shared_from_this<DispatchSourceTimer> {
public:
    static std::shared_ptr<DispatchSourceTimer> makeTimerSource(DispatchQueue& queue);

    // First fire at `deadline`, then every `repeatingSeconds` (0: once). Fires are never late on
    // purpose, so the leeway is not used.
    void schedule(DispatchTime deadline, double repeatingSeconds, std::uint64_t leewayNanoseconds);
    void setEventHandler(std::function<void()> handler);
    void resume();
    // Stops the timer for good: a handler already running finishes; none starts later.
    void cancel();
    bool isCancelled() const noexcept { return cancelled.load(std::memory_order_acquire); }

    // The timer service: queues the handlers of resumed timers whose fire time has come.
    static void fireDueTimers();

    explicit DispatchSourceTimer(DispatchQueue& queue) : target(queue) {}

private:
    DispatchQueue& target;
    std::mutex mutex;
    std::function<void()> handler;
    DispatchTime nextFire;
    std::uint64_t intervalNanoseconds = 0;
    bool scheduled = false;
    bool resumed = false;
    std::atomic<bool> cancelled{false};
};

} // namespace Dispatch
