#include "testing/PollUntil.h"

#include <chrono>
#include <thread>

namespace Testing {

bool pollUntil(const std::function<bool()>& holds, double seconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace Testing
