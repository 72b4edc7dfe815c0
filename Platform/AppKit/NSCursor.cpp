/*
 * Keeps the cursor shown in process-wide state: system cursors made once, the cursor last set, and
 * a stack of pushed ones. set records the cursor and passes it to the display when there is one;
 * push and pop restore earlier cursors in order.
 */
#include "AppKit/NSCursor.h"

#include "AppKit/detail/Display.h"

#include "Foundation/MainActor.h"

#include <vector>

namespace AppKit {

namespace {

std::uint64_t nextSerial()
{
    // Counts the cursors made, so the first gets 1 and each later one a larger serial.
    static std::uint64_t made = 0;
    return ++made;
}

std::shared_ptr<NSCursor> cursor(NSCursor::Shape shape)
{
    // Indexed by the shape's raw value, so the array's order must follow the enum; made once, each
    // system cursor is the same object on every call.
    static std::shared_ptr<NSCursor> cursors[] = {std::make_shared<NSCursor>(NSCursor::Shape::arrow),
                                                   std::make_shared<NSCursor>(NSCursor::Shape::pointingHand),
                                                   std::make_shared<NSCursor>(NSCursor::Shape::crosshair)};
    return cursors[static_cast<int>(shape)];
}

std::shared_ptr<NSCursor>& current()
{
    static std::shared_ptr<NSCursor> showing = cursor(NSCursor::Shape::arrow);
    return showing;
}

std::vector<std::shared_ptr<NSCursor>>& stack()
{
    static std::vector<std::shared_ptr<NSCursor>> pushed;
    return pushed;
}

} // namespace

NSCursor::NSCursor(Shape shape) : systemShape(shape), serial(nextSerial()) {}

NSCursor::NSCursor(std::shared_ptr<NSImage> image, CoreGraphics::CGPoint hotSpot)
    : picture(std::move(image)), spot(hotSpot), serial(nextSerial())
{}

std::shared_ptr<NSCursor> NSCursor::arrowCursor() { return cursor(Shape::arrow); }
std::shared_ptr<NSCursor> NSCursor::pointingHandCursor() { return cursor(Shape::pointingHand); }
std::shared_ptr<NSCursor> NSCursor::crosshairCursor() { return cursor(Shape::crosshair); }

std::shared_ptr<NSCursor> NSCursor::currentCursor() { return current(); }

void NSCursor::set()
{
    Foundation::MainActor::assertIsolated("AppKit/NSCursor");
    // Recorded even without a display, so currentCursor still reports it.
    current() = shared_from_this();
    if (detail::Display* display = detail::Display::current())
        display->setCursor(*this);
}

void NSCursor::push()
{
    Foundation::MainActor::assertIsolated("AppKit/NSCursor");
    stack().push_back(shared_from_this());
    set();
}

void NSCursor::pop()
{
    Foundation::MainActor::assertIsolated("AppKit/NSCursor");
    auto& pushed = stack();
    if (pushed.empty())
        return;
    pushed.pop_back();
    (pushed.empty() ? arrowCursor() : pushed.back())->set();
}

} // namespace AppKit
