#pragma once

#include "Foundation/Data.h"
#include "Foundation/URL.h"

#include <chrono>
#include <cstddef>

namespace Foundation {

// Loads the contents of URLs: over HTTP and HTTPS (following redirects to either), and files
// through "file:" URLs.
class URLSession {
public:
    // A load that has not finished after this long fails with URLError::Code::timedOut.
    static constexpr std::chrono::seconds timeout{30};
    // A body larger than this fails the load with URLError::Code::dataLengthExceedsMaximum.
    static constexpr std::size_t maximumBodySize = 1 << 20;

    static URLSession& shared() noexcept;

    // data(from:): the body that the URL gives, whatever the response's status; throws URLError
    // when the load fails. It blocks the calling thread until then, so it belongs on a background
    // thread (the global queue), never on the main thread; any number of threads may load at once.
    Data data(const URL& url);

    URLSession(const URLSession&) = delete;
    URLSession& operator=(const URLSession&) = delete;

private:
    URLSession();
};

} // namespace Foundation
