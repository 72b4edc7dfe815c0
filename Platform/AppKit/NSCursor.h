#pragma once

#include "CoreGraphics/CGGeometry.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace AppKit {

class NSImage;

// The pointer's picture: one of the system's shapes, or an image with the point in it that
// points (its hot spot). The current one shows over every window of the application on screen;
// without a display it is only kept. Cursors pushed on the cursor stack show until popped. Held
// by shared pointer. Main thread.
class NSCursor : public std::enable_shared_from_this<NSCursor> {
public:
    enum class Shape { arrow, pointingHand, crosshair };

    static std::shared_ptr<NSCursor> arrowCursor();
    static std::shared_ptr<NSCursor> pointingHandCursor();
    static std::shared_ptr<NSCursor> crosshairCursor();

    explicit NSCursor(Shape shape);
    // A cursor of the image; the hot spot is in the image's points from its top left.
    NSCursor(std::shared_ptr<NSImage> image, CoreGraphics::CGPoint hotSpot);

    // The cursor showing now: the arrow until another is set.
    static std::shared_ptr<NSCursor> currentCursor();
    // Makes this cursor the current one.
    void set();
    // Puts this cursor on top of the cursor stack and makes it current.
    void push();
    // Takes the top cursor off the stack and makes the one under it current (the arrow when none
    // is left); nothing while the stack is empty. Called on any cursor, it pops the top one.
    static void pop();

    // The system shape; none for an image cursor.
    std::optional<Shape> shape() const { return systemShape; }
    // The picture of an image cursor; null for a system shape.
    const std::shared_ptr<NSImage>& image() const { return picture; }
    // In the image's points from its top left; (0, 0) for a system shape.
    CoreGraphics::CGPoint hotSpot() const { return spot; }
    // Tells cursors apart for the display, which makes each one's picture once.
    std::uint64_t identity() const { return serial; }

private:
    std::optional<Shape> systemShape;
    std::shared_ptr<NSImage> picture;
    CoreGraphics::CGPoint spot;
    std::uint64_t serial;
};

} // namespace AppKit
