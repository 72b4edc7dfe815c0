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
