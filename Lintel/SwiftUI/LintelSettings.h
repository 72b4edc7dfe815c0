#pragma once

#include "SwiftUI/View.h"

#include <vector>

namespace Lintel {

// A settings form of a fixed width: its content (sections and dividers) as the rows of a form,
// centred. Main thread.
class LintelSettings {
public:
    LintelSettings(double settingsWidth, std::vector<SwiftUI::View> content);

    SwiftUI::View body() const;

    const SwiftUI::View content;
    const double settingsWidth;
};

} // namespace Lintel
