/*
 * Implements the two queues behind DispatchQueue. The main queue only stores work until a caller
 * drains it with runQueued; wait sleeps until work arrives, a wake is asked for or a deadline
 * passes, and an optional waker nudges an outside loop. The global queue starts detached worker
 * threads whenever queued work outnumbers idle workers.
 */
#include "Dispatch/DispatchQueue.h"

#include "Dispatch/MainQueue.h"

#include <chrono>
#include <thread>
#include <unistd.h>

namespace Dispatch {

bool isMainThread() noexcept
{
    // Asked at every checked entry point; a thread's answer never changes, so each asks once.
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

MainQueue& MainQueue::shared() noexcept
{
    static auto* queue = new MainQueue;
    return *queue;
}

void MainQueue::push(Work work)
{
    {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(work));
        // Under the lock, so the waker cannot be removed while it is called.
        if (waker_)
            waker_();
    }
    changed_.notify_one();
}

bool MainQueue::runsSyncInline() const noexcept
{
    return isMainThread();
}

bool MainQueue::runQueued()
{
    std::deque<Work> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping takes the whole batch out, so items run without the lock and may queue more;
        // those wait for the next call.
        batch.swap(items_);
    }
    for (auto& work : batch)
        work();
    return !batch.empty();
}

bool MainQueue::hasQueued()
{
    std::lock_guard lock(mutex_);
    return !items_.empty();
}

void MainQueue::wait(std::optional<DispatchTime> deadline)
{
    std::unique_lock lock(mutex_);
    auto ready = [this] { return !items_.empty() || wakeRequested_; };
    if (deadline) {
        const std::chrono::steady_clock::time_point until{std::chrono::nanoseconds(deadline->uptimeNanoseconds)};
        changed_.wait_until(lock, until, ready);
    } else {
        changed_.wait(lock, ready);
    }
    // A wake asked for before the wait ends the next wait at once; clearing the flag here lets one
    // wake end only one wait.
    wakeRequested_ = false;
}

void MainQueue::wake()
{
    {
        std::lock_guard lock(mutex_);
        wakeRequested_ = true;
        if (waker_)
            waker_();
    }
    changed_.notify_one();
}

void MainQueue::setWaker(std::function<void()> waker)
{
    std::lock_guard lock(mutex_);
    waker_ = std::move(waker);
}

namespace detail {

void WorkQueue::push(Work work)
{
    {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(work));
    }
    changed_.notify_one();
}

GlobalQueue& GlobalQueue::shared() noexcept
{
    // Never destroyed: its detached workers may outlive static destruction.
    static auto* queue = new GlobalQueue;
    return *queue;
}

void GlobalQueue::push(Work work)
{
    bool startWorker = false;
    {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(work));
        // The new worker is counted as idle before it starts, so later pushes see it. With one
        // idle worker and two items queued, a second worker is started.
        startWorker = idleWorkers_ < static_cast<int>(items_.size());
        if (startWorker)
            ++idleWorkers_;
    }
    if (startWorker)
        std::thread([this] { serve(); }).detach();
    changed_.notify_one();
}

void GlobalQueue::serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !items_.empty(); });
        auto work = std::move(items_.front());
        items_.pop_front();
        --idleWorkers_;
        lock.unlock();
        work();
        // The finished item is destroyed before the lock is taken back, so its captured state is
        // not torn down while the lock is held.
        work = nullptr;
        lock.lock();
        ++idleWorkers_;
    }
}

} // namespace detail

DispatchQueue& DispatchQueue::main() noexcept
{
    static DispatchQueue queue(MainQueue::shared());
    return queue;
}

DispatchQueue& DispatchQueue::global() noexcept
{
    static DispatchQueue queue(detail::GlobalQueue::shared());
    return queue;
}

void DispatchQueue::async(Work work)
{
    queue_.push(std::move(work));
}

void DispatchQueue::sync(const Work& work)
{
    if (queue_.runsSyncInline()) {
        work();
        return;
    }
    // The queued item refers to these locals by reference, and the wait below keeps them alive
    // until the item has finished.
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    queue_.push([&] {
        work();
        // Notified under the lock: the waiter's stack holds the condition variable.
        std::lock_guard lock(mutex);
        done = true;
        finished.notify_one();
    });
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return done; });
}

} // namespace Dispatch
