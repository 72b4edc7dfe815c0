#pragma once

#include "Lintel/SwiftUI/LintelSliderModel.h"

#include "SwiftUI/DragGesture.h"
#include "SwiftUI/Image.h"
#include "SwiftUI/State.h"
#include "SwiftUI/View.h"

#include <memory>

namespace Lintel {

// A horizontal slider drawn from the library's images, with an icon button at each end (an icon
// larger than its 14 by 24 slot is scaled down to fit it). Its values live in the model; mixed, it
// shows up to five faded knobs for the starting values. Shift while dragging steps by the model's
// increment; Option-click resets to the default. Main thread.
class LintelSlider {
public:
    LintelSlider(std::shared_ptr<LintelSliderModel> model, SwiftUI::Image leftImage, SwiftUI::Image rightImage);

    SwiftUI::View body() const;

private:
    SwiftUI::View iconButton(const SwiftUI::Image& image, void (LintelSliderModel::*action)()) const;
    SwiftUI::View track() const;
    SwiftUI::View knob(const SwiftUI::Image& image, double x, double opacity) const;
    void dragChanged(const SwiftUI::DragGesture::Value& drag) const;
    void dragEnded() const;

    std::shared_ptr<LintelSliderModel> model;
    SwiftUI::Image leftImage;
    SwiftUI::Image rightImage;
    SwiftUI::State<double> sliderPosition{0};
    SwiftUI::State<double> sliderWidth{1};
    SwiftUI::State<bool> isDragging{false};
    SwiftUI::State<double> xDragOffset{0};
    SwiftUI::State<double> xDistanceDragged{0};
    static constexpr double knobYPosition = 12;
};

} // namespace Lintel
