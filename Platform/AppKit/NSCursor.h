#pragma once

#include <memory>

namespace AppKit {

// The pointer's picture. The current one shows over every window of the application on screen;
// without a display it is only kept. Main thread.
class NSCursor {
public:
    enum class Shape { arrow, iBeam, pointingHand, openHand, closedHand, crosshair, resizeLeftRight, resizeUpDown, operationNotAllowed };

    static std::shared_ptr<NSCursor> arrowCursor();
    static std::shared_ptr<NSCursor> iBeamCursor();
    static std::shared_ptr<NSCursor> pointingHandCursor();
    static std::shared_ptr<NSCursor> openHandCursor();
    static std::shared_ptr<NSCursor> closedHandCursor();
    static std::shared_ptr<NSCursor> crosshairCursor();
    static std::shared_ptr<NSCursor> resizeLeftRightCursor();
    static std::shared_ptr<NSCursor> resizeUpDownCursor();
    static std::shared_ptr<NSCursor> operationNotAllowedCursor();

    // The cursor showing now: the arrow until another is set.
    static std::shared_ptr<NSCursor> currentCursor();
    // Makes this cursor the current one.
    void set();

    Shape shape() const { return cursorShape; }

    explicit NSCursor(Shape shape) : cursorShape(shape) {}

private:
    Shape cursorShape;
};

} // namespace AppKit
