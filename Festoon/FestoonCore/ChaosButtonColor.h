#pragma once

namespace Festoon {

// The lit colour of the chaos button art.
enum class ChaosButtonColor { yellow, blue, red, white };

} // namespace Festoon
