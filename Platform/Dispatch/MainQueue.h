#pragma once

#include "Dispatch/detail/WorkQueue.h"

namespace Dispatch {

// What the main run loop needs of this module: the main queue's serving side
// (detail::MainQueue), which it drains and waits on, and which thread is the main one.

// True on the thread that started the process.
bool isMainThread() noexcept;

} // namespace Dispatch
