#pragma once

#include "SwiftUI/View.h"

#include <vector>

namespace SwiftUI {

// Rows of controls, as in a settings window: one below the other, inset 20 from the form's edges,
// each row as wide as the form's inside with its view at the leading edge. A Section's rows stand
// together, set apart from the rows around them; rows outside any Section stand together likewise.
// A LabeledContent row puts its label before its content. Labels are not lined up across rows by
// the form: a row gives its label the width it wants.
class Form : public View {
public:
    explicit Form(std::vector<View> content);
};

} // namespace SwiftUI
