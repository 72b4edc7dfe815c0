/*
 * Formats log messages by replacing "%@" placeholders, then writes them under one mutex, either to
 * a replaceable sink or to standard error.
 */
#include "Foundation/SystemLog.h"

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string>

namespace Foundation {
namespace {

std::mutex logMutex;
SystemLogSink logSink;

std::string substituted(std::string_view format, std::initializer_list<std::string_view> arguments)
{
    static constexpr std::string_view placeholder = "%@";
    std::string message;
    auto argument = arguments.begin();
    // Arguments fill placeholders in order and extra arguments are ignored: "a %@ b %@" with {"x"}
    // gives "a x b %@".
    for (std::size_t found = format.find(placeholder); found != std::string_view::npos && argument != arguments.end();
         found = format.find(placeholder)) {
        message.append(format.substr(0, found)).append(*argument++);
        format.remove_prefix(found + placeholder.size());
    }
    return message.append(format);
}

} // namespace

void systemLog(std::string_view formatText, std::initializer_list<std::string_view> arguments)
{
    // The message is formatted before the lock is taken, so the lock covers only the output.
    const std::string message = substituted(formatText, arguments);
    const std::lock_guard lock(logMutex);
    if (logSink) {
        logSink(message);
    } else {
        // program_invocation_short_name is glibc's name for the running program.
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
    }
}

SystemLogSink setSystemLogSink(SystemLogSink sink)
{
    const std::lock_guard lock(logMutex);
    std::swap(logSink, sink);
    return sink;
}

} // namespace Foundation
