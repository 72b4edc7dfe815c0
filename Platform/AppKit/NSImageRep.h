#pragma once

#include "CoreGraphics/CGGeometry.h"

namespace AppKit {

// One way of drawing an image: a bitmap, or another kind a subclass defines.
class NSImageRep {
public:
    virtual ~NSImageRep() = default;

    // In points.
    CoreGraphics::CGSize size() const { return repSize; }
    void setSize(CoreGraphics::CGSize size) { repSize = size; }

protected:
    explicit NSImageRep(CoreGraphics::CGSize size)
        : repSize(size)
    {}

private:
    CoreGraphics::CGSize repSize;
};

} // namespace AppKit
