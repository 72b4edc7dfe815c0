#pragma once

#include <functional>

namespace Dispatch {

namespace detail {
class WorkQueue;
}

// A queue of work items. The main queue runs its items one after another, in the order they
// were queued, on the main thread whenever its run loop runs; the global queue runs its items
// concurrently on a pool of worker threads that grows while all of them are busy.
class DispatchQueue {
public:
    using Work = std::function<void()>;

    static DispatchQueue& main() noexcept;
    static DispatchQueue& global() noexcept;

    // Any thread: queues `work` and returns at once.
    void async(Work work);

    // Any thread: runs `work` and returns once it has finished. On the main queue it runs inline
    // when called on the main thread, and otherwise waits until the main run loop has run it; on
    // the global queue it runs on the calling thread.
    void sync(const Work& work);

    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

private:
    explicit DispatchQueue(detail::WorkQueue& queue) noexcept : queue_(queue) {}

    detail::WorkQueue& queue_;
};

} // namespace Dispatch
