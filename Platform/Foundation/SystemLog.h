#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

namespace Foundation {

// Receives each message of the system log in place of standard error (for tests).
using SystemLogSink = std::function<void(std::string_view message)>;

// Writes one message to the system log: a line "<process name>: <message>" on standard error, or
// the message alone to the sink when one is set. Each "%@" of the format takes the next argument;
// a "%@" left without an argument stays as written. Any thread but the render thread: messages
// are written one at a time, and the sink is never called for two at once.
void systemLog(std::string_view format, std::initializer_list<std::string_view> arguments = {});

// Sends the system log to the sink from now on (an empty sink: standard error again) and returns
// the sink set before.
SystemLogSink setSystemLogSink(SystemLogSink sink);

} // namespace Foundation
