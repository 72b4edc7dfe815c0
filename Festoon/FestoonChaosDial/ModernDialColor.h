#pragma once

namespace Festoon {

// The small dial's colours.
enum class ModernDialColor { grey };

} // namespace Festoon
