#include "testing/PollUntil.h"

#include <thread>

namespace Testing {

bool pollUntil(const std::function<bool()>& holds, double seconds, std::chrono::milliseconds interval)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(interval);
    }
    return true;
}

} // namespace Testing
