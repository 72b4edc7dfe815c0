#pragma once

#include "SwiftUI/Binding.h"
#include "SwiftUI/DragGesture.h"
#include "SwiftUI/State.h"
#include "SwiftUI/View.h"

#include <functional>
#include <memory>
#include <optional>

namespace Festoon {

class AudioParameter;

// A knob drawn as one frame of an image sequence and turned by a vertical drag: up turns it up,
// by knobDragScaleFactor of its travel per point. Two quick clicks, or a click with Option held,
// reset it to the default. Each drag reaches the parameter as one beginInteractive, a change per
// step and one endInteractive, also when the drag is cancelled. Main thread.
class KnobControl {
public:
    // `content` draws the frame of an index, 1 ... imageCount.
    KnobControl(SwiftUI::Binding<std::shared_ptr<AudioParameter>> param, SwiftUI::CGFloat knobMinDrag, float knobDragScaleFactor,
                int imageCount, std::function<SwiftUI::View(int)> content);

    SwiftUI::View body() const;

private:
    void dragChanged(const SwiftUI::DragGesture::Value& drag) const;
    void dragEnded() const;
    void reset() const;
    void showValue() const;

    SwiftUI::Binding<std::shared_ptr<AudioParameter>> param;
    SwiftUI::CGFloat knobMinDrag; // points the pointer moves before a drag starts
    float knobDragScaleFactor;    // travel per point of vertical movement
    int imageCount;
    std::function<SwiftUI::View(int)> content;
    SwiftUI::State<std::optional<SwiftUI::CGFloat>> lastDragValue;   // the previous drag event's y
    SwiftUI::State<std::optional<float>> continuousDragValue;        // the unrounded value while dragging
    SwiftUI::State<int> imageIndex{1};
};

} // namespace Festoon
