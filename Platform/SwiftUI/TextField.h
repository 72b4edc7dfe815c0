#pragma once

#include "SwiftUI/Binding.h"
#include "SwiftUI/View.h"

#include <string>

namespace SwiftUI {

// One line of editable text bound to a string, drawn in the text field style, font, foreground
// colour and text alignment around it. A click gives it the keyboard focus, which selects all of
// its text; then it edits as AppKit's field editor does (AppKit::LineEditor: the insertion point
// and selection by keys and clicks, the clipboard, undo), and Return submits (see View::onSubmit).
// It takes the width it is offered (its text's width when none) and the font's line height plus
// 6 points.
class TextField : public View {
public:
    // The placeholder shows, in grey, while the text is empty.
    TextField(std::string placeholder, Binding<std::string> text);
};

} // namespace SwiftUI
