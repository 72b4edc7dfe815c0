#pragma once

#include "Lintel/Styles/ControlStyle.h"

namespace Lintel {

// The look of a push button: the control look in medium 10-point type on a clear background,
// with "lui-button" bezels, and the insets by which a cell moves its image and its title inside
// the drawing frame. Main thread.
class ButtonCellStyle : public ControlStyle {
public:
    ButtonCellStyle();

    // Points, top, left, bottom, right.
    AppKit::NSEdgeInsets imageEdgeInsets() const { return stored.imageEdgeInsets; }
    void setImageEdgeInsets(AppKit::NSEdgeInsets insets) { stored.imageEdgeInsets = insets; }
    AppKit::NSEdgeInsets titleEdgeInsets() const { return stored.titleEdgeInsets; }
    void setTitleEdgeInsets(AppKit::NSEdgeInsets insets) { stored.titleEdgeInsets = insets; }

private:
    struct {
        AppKit::NSEdgeInsets imageEdgeInsets;
        AppKit::NSEdgeInsets titleEdgeInsets;
    } stored;
};

} // namespace Lintel
