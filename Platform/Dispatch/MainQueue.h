#pragma once

#include "Dispatch/detail/WorkQueue.h"

#include <functional>
#include <optional>

namespace Dispatch {

// The main queue's side that the main run loop serves: Foundation's run loop drains it and waits
// on it; everything else queues through DispatchQueue::main().
class MainQueue final : public detail::WorkQueue {
public:
    static MainQueue& shared() noexcept;

    void push(Work work) override;
    bool runsSyncInline() const noexcept override;

    // Main thread: runs the items that were queued when it was called, in order; returns whether
    // there were any. Items they queue wait for the next call.
    bool runQueued();
    bool hasQueued();

    // Blocks until an item is queued, wake() is called or the monotonic clock reaches `deadline`;
    // without a deadline it waits for the first two only.
    void wait(std::optional<DispatchTime> deadline);
    // Any thread: ends the current or next wait.
    void wake();
    // Main thread: what the main thread waits on instead of wait() when it waits for more than this
    // queue; it is woken by every push and wake() as well (empty: nothing more).
    void setWaker(std::function<void()> waker);

private:
    bool wakeRequested_ = false;
    std::function<void()> waker_;
};

// True on the thread that started the process.
bool isMainThread() noexcept;

} // namespace Dispatch
