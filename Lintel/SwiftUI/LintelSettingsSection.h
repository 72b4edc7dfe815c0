#pragma once

#include "Lintel/SwiftUI/LintelSettingsConfig.h"

#include "SwiftUI/Environment.h"
#include "SwiftUI/View.h"

#include <string>
#include <vector>

namespace Lintel {

// One row of a settings form: its label right-aligned in a label column as wide as the
// LintelSettingsConfig in the environment says, then its controls one below another, 4 apart, each
// at the leading edge at its own width. Without a LintelSettingsConfig the label takes its own
// width, and the first such row logs it. Main thread.
class LintelSettingsSection {
public:
    LintelSettingsSection(std::string label, std::vector<SwiftUI::View> content);

    SwiftUI::View body() const;

    SwiftUI::Environment<LintelSettingsConfig> config;
    const std::string label;
    const SwiftUI::View content;
};

} // namespace Lintel
