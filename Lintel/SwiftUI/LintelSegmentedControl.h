#pragma once

#include "Lintel/SwiftUI/LintelSegmentedControlModel.h"

#include "SwiftUI/View.h"

#include <memory>

namespace Lintel {

// A row of flat tab-like buttons, one per segment of the model, touching one another. A tap goes
// to the model; the row is redrawn when its segments or selection change. Main thread.
class LintelSegmentedControl {
public:
    explicit LintelSegmentedControl(std::shared_ptr<LintelSegmentedControlModel> model)
        : model(std::move(model))
    {}

    SwiftUI::View body() const;

    std::shared_ptr<LintelSegmentedControlModel> model;
};

} // namespace Lintel
