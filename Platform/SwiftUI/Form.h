#pragma once

#include "SwiftUI/View.h"

#include <vector>

namespace SwiftUI {

// Rows of controls, as in a settings window: one below the other, 20 inside the form's edges,
// each offered the width inside and placed at its own size at the leading edge. Rows stand 8
// apart; a Section (or a view of the program's own whose body is one) stands 20 apart from what is
// around it, its rows 8 apart inside it. A LabeledContent row puts its label before its content;
// the form does not line labels up across rows. The form takes the width offered (its widest row
// when offered none) and the height of its rows.
class Form : public View {
public:
    explicit Form(std::vector<View> content);
};

} // namespace SwiftUI
