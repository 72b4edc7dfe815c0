#pragma once

#include "SwiftUI/View.h"

namespace SwiftUI {

// A row of a label and its content: the label first, at the width it wants, then 8 points on the
// content, which takes the rest of the width; both are aligned at the top.
class LabeledContent : public View {
public:
    LabeledContent(View content, View label);
};

} // namespace SwiftUI
