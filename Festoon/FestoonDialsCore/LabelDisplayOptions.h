#pragma once

#include "Festoon/FestoonCore/FestoonFont.h"

#include "SwiftUI/Color.h"

#include <optional>
#include <string>

namespace Festoon {

// How a dial label looks: colours, sizes in points, and switches.
struct LabelDisplayOptions {
    SwiftUI::Color valueColor;        // the value, the suffix and the typed text
    SwiftUI::CGFloat labelFontSize;   // the name line
    SwiftUI::CGFloat valueFontSize;   // the value and the suffix
    SwiftUI::CGFloat editingFontSize; // the text field
    bool showSuffix;                  // the unit suffix after the value
    bool showName;                    // the name line
    SwiftUI::CGFloat labelWidth;      // the text field's width
    FestoonFont font;                 // what LargeDial hands to its label
    std::optional<std::string> customTitle; // shown in place of the parameter's name
};

} // namespace Festoon
