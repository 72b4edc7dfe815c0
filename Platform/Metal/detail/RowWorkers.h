#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Metal::detail {

// Shares out the rows of a draw among a few threads: the calling thread and up to
// one helper fewer than the thread count, started on first need. Idle helpers sleep; they cost nothing.
class RowWorkers {
public:
    RowWorkers() = default;
    ~RowWorkers();
    RowWorkers(const RowWorkers&) = delete;
    RowWorkers& operator=(const RowWorkers&) = delete;

    // Threads that shade rows, the calling one included; at least 1.
    void setThreadCount(int count);

    // Calls task(first, end) for bands of rows covering [0, rows), one band per thread, and returns
    // when every band is done. One call at a time.
    void run(int rows, const std::function<void(int first, int end)>& task);

private:
    void work(int helperIndex);
    void stopHelpers();

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::vector<std::thread> helpers;
    int wantedThreads = 1;
    // The job being run.
    const std::function<void(int, int)>* job = nullptr;
    int jobRows = 0;
    int jobBands = 0;
    unsigned generation = 0;
    int bandsLeft = 0;
    bool stopping = false;
    std::mutex runMutex;
};

} // namespace Metal::detail
