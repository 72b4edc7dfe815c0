/*
 * Splits a range of rows into bands that are shaded in parallel. run publishes a job under mutex
 * and bumps generation, and sleeping helpers wake on that change. Each helper takes a fixed band,
 * while the caller shades band 0 and then waits until bandsLeft reaches zero. runMutex keeps runs
 * and thread-count changes from overlapping.
 */
#include "Metal/detail/RowWorkers.h"

#include <algorithm>

namespace Metal::detail {

RowWorkers::~RowWorkers() { stopHelpers(); }

void RowWorkers::setThreadCount(int count)
{
    // Taking runMutex first waits out any run in flight. The helpers joined here are started again
    // lazily by the next run.
    std::lock_guard runLock(runMutex);
    stopHelpers();
    std::lock_guard lock(mutex);
    wantedThreads = std::max(count, 1);
}

void RowWorkers::stopHelpers()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    // The mutex is not held while joining, since each helper must take it to see stopping and
    // return.
    for (std::thread& helper : helpers)
        helper.join();
    helpers.clear();
    std::lock_guard lock(mutex);
    stopping = false;
}

void RowWorkers::run(int rows, const std::function<void(int first, int end)>& task)
{
    if (rows <= 0)
        return;
    std::lock_guard runLock(runMutex);
    std::unique_lock lock(mutex);
    // With 4 threads and 3 rows there are 3 bands of one row each; the helper for band 3 wakes,
    // finds no band and sleeps again.
    const int bands = std::min(wantedThreads, rows);
    if (bands == 1) {
        lock.unlock();
        task(0, rows);
        return;
    }
    while (int(helpers.size()) < wantedThreads - 1) {
        const int index = int(helpers.size());
        helpers.emplace_back([this, index] { work(index); });
    }
    job = &task;
    jobRows = rows;
    jobBands = bands;
    bandsLeft = bands - 1;
    ++generation;
    lock.unlock();
    wake.notify_all();

    task(0, rows / bands);

    lock.lock();
    // Helpers call task through job without the lock, so returning only after every band is done
    // keeps that reference alive.
    done.wait(lock, [this] { return bandsLeft == 0; });
    job = nullptr;
}

void RowWorkers::work(int helperIndex)
{
    unsigned seen = 0;
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || generation != seen; });
        if (stopping)
            return;
        seen = generation;
        // Helper i takes band i + 1; the caller takes band 0.
        const int band = helperIndex + 1;
        if (band >= jobBands)
            continue;
        const std::function<void(int, int)>& task = *job;
        // The products are taken in long long so that rows times band cannot overflow; 600 rows in
        // 4 bands give [0,150), [150,300), [300,450), [450,600).
        const int first = int(static_cast<long long>(jobRows) * band / jobBands);
        const int end = int(static_cast<long long>(jobRows) * (band + 1) / jobBands);
        lock.unlock();
        task(first, end);
        lock.lock();
        if (--bandsLeft == 0)
            done.notify_one();
    }
}

} // namespace Metal::detail
