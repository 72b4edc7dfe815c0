#pragma once

#include "CoreGraphics/CGContext.h"

#include <memory>

namespace AppKit {

// A drawing destination as views see it: a CGContext, and whether its user space is flipped
// (origin at the top left, y down). Each thread has its own current context and stack.
class NSGraphicsContext {
public:
    NSGraphicsContext(std::shared_ptr<CoreGraphics::CGContext> cgContext, bool flipped);

    CoreGraphics::CGContext& cgContext() const { return *context; }
    bool isFlipped() const { return flipped; }

    // The context that drawing goes to now; null outside drawing.
    static std::shared_ptr<NSGraphicsContext> current();
    static void setCurrent(std::shared_ptr<NSGraphicsContext> context);
    // Pushes the current context, saving its graphics state; restoreGraphicsState pops it back,
    // makes it current again and restores its state. A restore without a save does nothing.
    static void saveGraphicsState();
    static void restoreGraphicsState();

private:
    std::shared_ptr<CoreGraphics::CGContext> context;
    bool flipped;
};

} // namespace AppKit
