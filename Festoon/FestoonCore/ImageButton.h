#pragma once

#include "SwiftUI/Image.h"
#include "SwiftUI/State.h"
#include "SwiftUI/View.h"

#include <functional>

namespace Festoon {

// A momentary button drawn as one of two pictures at their own size: `downImage` while held,
// `image` otherwise. A release inside its 48 by 56 point rectangle calls the action with whether
// Option is held at that moment. Main thread.
class ImageButton {
public:
    ImageButton(SwiftUI::Image image, SwiftUI::Image downImage, std::function<void(bool optionHeld)> onPressed);

    SwiftUI::View body() const;

private:
    void release(SwiftUI::CGPoint location) const;

    SwiftUI::Image buttonImage;
    SwiftUI::Image buttonDownImage;
    SwiftUI::State<bool> isPressed{false};
    std::function<void(bool)> pressAction; // may be empty
    static constexpr SwiftUI::CGSize buttonSize{48, 56};
};

} // namespace Festoon
