#pragma once

#include <exception>
#include <iostream>
#include <string_view>

namespace Varnholt {

// Writes one line of a processor's load report to standard error and flushes it.
inline void writeLoadReport(std::string_view first, std::string_view second = {})
{
    std::cerr << first << second << std::endl;
}

// Runs load() and reports anything it throws as a failed load. Returns whether load() returned.
template <typename Load>
bool runReportingLoadFailure(Load&& load) noexcept
{
    try {
        load();
        return true;
    } catch (const std::exception& exception) {
        writeLoadReport("ModelProcessor: Failed to load model: ", exception.what());
    } catch (...) {
        writeLoadReport("ModelProcessor: Failed to load model (unknown error)");
    }
    return false;
}

} // namespace Varnholt
