#pragma once

namespace AppKit {

// The answer of a modal session or a sheet: 1000 + the position of the button chosen in an alert.
using NSModalResponse = long;
// A sheet ended by endSheet without an answer of its own.
constexpr NSModalResponse NSModalResponseStop = -1000;

} // namespace AppKit
