/*
 * Runs one RowWorkers at 1, 2 and 4 threads, so each setThreadCount restarts its helpers. Row
 * counts of 1, 3 and 600 include fewer rows than threads. Every row must be counted exactly 20
 * times, once per run, and the number of distinct threads that ran a band must equal the smaller
 * of threads and rows.
 */
#include "Metal/detail/RowWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <thread>

using Metal::detail::RowWorkers;

TEST(RowWorkers, everyRowIsGivenToExactlyOneBandOnSeveralThreads)
{
    RowWorkers workers;
    for (const int threads : {1, 2, 4}) {
        workers.setThreadCount(threads);
        for (const int rows : {1, 3, 600}) {
            SCOPED_TRACE(std::to_string(threads) + " threads, " + std::to_string(rows) + " rows");
            const auto counts = std::make_unique<std::atomic<int>[]>(std::size_t(rows));
            std::mutex mutex;
            std::set<std::thread::id> threadsSeen;
            for (int repeat = 0; repeat < 20; ++repeat) {
                workers.run(rows, [&](int first, int end) {
                    for (int row = first; row < end; ++row)
                        counts[std::size_t(row)] += 1;
                    std::lock_guard lock(mutex);
                    threadsSeen.insert(std::this_thread::get_id());
                });
            }
            for (int row = 0; row < rows; ++row)
                EXPECT_EQ(counts[std::size_t(row)], 20) << "row " << row;
            // For example, 4 threads and 3 rows give only 3 bands, so only 3 threads ever run the
            // task.
            EXPECT_EQ(int(threadsSeen.size()), std::min(threads, rows));
        }
    }
}
