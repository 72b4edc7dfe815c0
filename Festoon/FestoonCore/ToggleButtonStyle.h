#pragma once

namespace Festoon {

// The art of a mode toggle button: the modern key, or the retro one that shows only its value.
enum class ToggleButtonStyle { modern, retro };

} // namespace Festoon
