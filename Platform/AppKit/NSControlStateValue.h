#pragma once

namespace AppKit {

// The state of a button-like control or cell: off, on or mixed. Other values can be stored and
// count as neither.
using NSControlStateValue = long;

inline constexpr NSControlStateValue NSControlStateValueMixed = -1;
inline constexpr NSControlStateValue NSControlStateValueOff = 0;
inline constexpr NSControlStateValue NSControlStateValueOn = 1;

} // namespace AppKit
