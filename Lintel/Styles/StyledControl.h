#pragma once

#include "Lintel/Styles/CheckBoxCellStyle.h"
#include "Lintel/Styles/ControlStyle.h"
#include "Lintel/Styles/SliderCellStyle.h"
#include "Lintel/Styles/StyledView.h"
#include "Lintel/Styles/TableViewStyle.h"

#include <concepts>
#include <memory>

namespace Lintel {

// A styled view or cell that is drawn differently by state. Its colours and images come from its
// class's style for the state it is in now: each `styled…` read takes controlState() once and
// asks the style of the receiver's own class. Main thread.
template <std::derived_from<Style> ViewStyleType>
class StyledControl : public StyledView<ViewStyleType> {
public:
    using ViewStyle = ViewStyleType;

    // The state to draw in now.
    virtual StyledControlState controlState() const = 0;

    std::shared_ptr<AppKit::NSColor> styledFocusRingColor() const
        requires std::derived_from<ViewStyle, ControlStyle>
    {
        return this->classStyle()->focusRingColorFor(controlState());
    }
    std::shared_ptr<AppKit::NSColor> styledTextColor() const
        requires std::derived_from<ViewStyle, ControlStyle>
    {
        return this->classStyle()->textColorFor(controlState());
    }
    std::shared_ptr<AppKit::NSColor> styledBackgroundColor() const
        requires std::derived_from<ViewStyle, ControlStyle>
    {
        return this->classStyle()->backgroundColorFor(controlState());
    }
    std::shared_ptr<AppKit::NSImage> styledBezelImage() const
        requires std::derived_from<ViewStyle, ControlStyle>
    {
        return this->classStyle()->bezelImageFor(controlState());
    }
    std::shared_ptr<AppKit::NSImage> styledBarImage() const
        requires std::derived_from<ViewStyle, SliderCellStyle>
    {
        return this->classStyle()->barImageFor(controlState());
    }
    std::shared_ptr<AppKit::NSImage> styledKnobImage() const
        requires std::derived_from<ViewStyle, SliderCellStyle>
    {
        return this->classStyle()->knobImageFor(controlState());
    }
    std::shared_ptr<AppKit::NSColor> styledRowBackgroundColor() const
        requires std::derived_from<ViewStyle, TableViewStyle>
    {
        return this->classStyle()->rowBackgroundColorFor(controlState());
    }
    std::shared_ptr<AppKit::NSImage> styledButtonImage() const
        requires std::derived_from<ViewStyle, CheckBoxCellStyle>
    {
        return this->classStyle()->buttonImageFor(controlState());
    }
};

} // namespace Lintel
