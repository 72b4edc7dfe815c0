#pragma once

#include "ZentropeExtension/Editor/Settings.h"
#include "ZentropeExtension/Parameters/ParameterPreset.h"

namespace Zentrope {

// The action of a preset menu entry: sets the 16 parameters to the preset's values, in address
// order, each as one plain change from the interface (no gesture), as if the user had set every
// control. The host's tree passes each back to the engine. Main thread.
void applyPreset(Settings& settings, const ParameterPreset& preset);

} // namespace Zentrope
