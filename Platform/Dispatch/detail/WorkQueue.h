#pragma once

#include "Dispatch/DispatchTime.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace Dispatch::detail {

// A thread-safe first-in, first-out list of work that its servers wait on.
class WorkQueue {
public:
    using Work = std::function<void()>;

    virtual ~WorkQueue() = default;

    virtual void push(Work work);
    // Whether work runs inline on the calling thread when queued synchronously.
    virtual bool runsSyncInline() const noexcept = 0;

protected:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Work> items_;
};

// The main queue's side that the main run loop serves.
class MainQueue final : public WorkQueue {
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

// The global queue: worker threads that are started as needed and live as long as the process.
class GlobalQueue final : public WorkQueue {
public:
    static GlobalQueue& shared() noexcept;

    void push(Work work) override;
    bool runsSyncInline() const noexcept override { return true; }

private:
    void serve();

    int idleWorkers_ = 0;
};

} // namespace Dispatch::detail
