#pragma once

#include "Foundation/Data.h"
#include "Foundation/URL.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace Foundation {

// What answered a load: for HTTP and HTTPS the status of the last response, 0 for a file.
struct URLResponse {
    long statusCode = 0;
};

// Loads the contents of URLs: over HTTP and HTTPS (following redirects to either), and files
// through "file:" URLs. The session owns its loads from start to end: when the process exits, it
// cancels those still under way and waits until each has let go of the network library, so the
// exit never tears that library down under a load.
class URLSession {
public:
    // A load that has not finished after this long fails with URLError::Code::timedOut.
    static constexpr std::chrono::seconds timeout{30};
    // A body larger than this fails the load with URLError::Code::dataLengthExceedsMaximum.
    static constexpr std::size_t maximumBodySize = 1 << 20;

    static URLSession& shared() noexcept;

    // data(from:): the body that the URL gives, whatever the response's status; throws URLError
    // when the load fails, and URLError::Code::cancelled when the process exits during the load
    // (or has begun to exit before it). It blocks the calling thread until then, so it belongs on
    // a background thread (the global queue), never on the main thread; any number of threads may
    // load at once.
    Data data(const URL& url);
    // The same, with the response that came with the body.
    std::pair<Data, URLResponse> dataAndResponse(const URL& url);

    URLSession(const URLSession&) = delete;
    URLSession& operator=(const URLSession&) = delete;

private:
    class Transfer;

    URLSession();

    // Cancels every load under way and refuses new ones; returns once no load is left running.
    void invalidateAndCancel() noexcept;

    std::mutex mutex_;
    std::condition_variable transfersEnded_;
    std::vector<Transfer*> transfers_; // the loads under way, guarded by mutex_
    std::atomic<bool> invalidated_{false};
};

} // namespace Foundation
