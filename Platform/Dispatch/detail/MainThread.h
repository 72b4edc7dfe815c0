#pragma once

namespace Dispatch::detail {

// True on the thread that started the process.
bool isMainThread() noexcept;

} // namespace Dispatch::detail
