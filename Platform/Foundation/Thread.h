#pragma once

namespace Foundation {

struct Thread {
    // True on the thread that started the process, which runs the main run loop.
    static bool isMainThread() noexcept;
};

} // namespace Foundation
