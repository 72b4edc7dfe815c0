#pragma once

#include "Dispatch/DispatchTime.h"
#include "MetalKit/MTKViewDelegate.h"

#include <optional>

namespace TesselShaders {

// A renderer of the module: it draws a view's frames, and holds its clock from its pause time
// until it resumes.
class PausableRenderer : public MetalKit::MTKViewDelegate {
public:
    virtual void setPauseTime(std::optional<Dispatch::DispatchTime> pauseTime) = 0;
    virtual void resumeAfterPause() = 0;
};

} // namespace TesselShaders
