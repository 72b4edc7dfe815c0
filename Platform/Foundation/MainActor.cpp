/*
 * The main-thread test defers to the main dispatch queue's own test, and the isolation assertion
 * ends the process on any other thread.
 */
#include "Foundation/MainActor.h"

#include "Foundation/FatalError.h"
#include "Foundation/Thread.h"

#include "Dispatch/MainQueue.h"

namespace Foundation {

bool Thread::isMainThread() noexcept
{
    return Dispatch::isMainThread();
}

void MainActor::assertIsolated(std::string_view file, std::source_location location) noexcept
{
    if (!Thread::isMainThread())
        fatalError("called off the main thread", file, location.line());
}

} // namespace Foundation
