#pragma once

namespace Lintel {

// How the slider's side icons act: jump to the ends of the range, or step by the model's increment.
enum class SliderIconClickBehaviour { maxMin, increment };

} // namespace Lintel
