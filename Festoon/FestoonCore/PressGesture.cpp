/*
 * Builds the kit's press and release from a drag gesture with a zero minimum distance, so the
 * touch-down itself counts as the first change.
 */
#include "Festoon/FestoonCore/PressGesture.h"

#include "Foundation/MainActor.h"
#include "SwiftUI/DragGesture.h"

#include <string>

namespace Festoon {

using namespace SwiftUI;

View pressGesture(const View& content, std::string_view sourceFile, const State<bool>& isPressed, std::function<void()> press,
                  std::function<void(CGPoint)> release, std::source_location caller)
{
    // The file name is copied into an owned string because the gesture's closures may run after
    // the caller's string_view has ended.
    const auto check = [file = std::string(sourceFile), caller] { Foundation::MainActor::assertIsolated(file, caller); };
    return content.accessibilityAddTraits(AccessibilityTraits::isButton())
        .gesture(DragGesture(0, CoordinateSpace::local)
                     .onChanged([check, isPressed = &isPressed, press = std::move(press)](const DragGesture::Value&) {
                         check();
                         // Every movement of the same drag reports another change; the flag makes
                         // press run only on the first.
                         if (isPressed->wrappedValue())
                             return;
                         isPressed->setWrappedValue(true);
                         press();
                     })
                     .onEnded([check, isPressed = &isPressed, release = std::move(release)](const DragGesture::Value& value) {
                         check();
                         isPressed->setWrappedValue(false);
                         release(value.location);
                     }));
}

// Example: with a size of 88 by 27, a release at (87.5, 26) is inside, and one at (-1, 5), dragged
// off the left edge, is outside.
bool releasedInside(CGPoint location, CGSize buttonSize) { return CGRect{{}, buttonSize}.contains(location); }

} // namespace Festoon
