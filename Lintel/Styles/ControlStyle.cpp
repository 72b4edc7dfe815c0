/*
 * Fills a control's defaults from the style constants and library colours, and picks a colour or
 * image for a set of state flags. Text and background test flags in different orders, so one state
 * may take its text and background from different groups.
 */
#include "Lintel/Styles/ControlStyle.h"

#include "Lintel/Styles/Styles.h"
#include "Lintel/Styles/detail/LibraryAssets.h"

namespace Lintel {

namespace {

// The states drawn as pressed.
constexpr StyledControlState pressedLook = StyledControlState::highlighted | StyledControlState::on | StyledControlState::mixed;

} // namespace

// Designated initialisers must follow the stored fields' order; the selected font starts as the
// plain font, and selection and focus ring share the system highlight.
ControlStyle::ControlStyle()
    : stored{
          .font = Styles::Control::font(),
          .textColor = Styles::Control::textColor(),
          .textBackgroundColor = Styles::Control::textBackgroundColor(),
          .selectedFont = Styles::Control::font(),
          .selectedTextColor = Styles::Control::selectedTextColor(),
          .selectedBackgroundColor = detail::libraryColor(ColorResources::highlightSystem()),
          .disabledTextColor = Styles::Control::disabledTextColor(),
          .disabledBackgroundColor = Styles::Control::disabledBackgroundColor(),
          .highlightedTextColor = Styles::Control::highlightedTextColor(),
          .highlightedBackgroundColor = Styles::Control::highlightedBackgroundColor(),
          .invalidTextColor = Styles::Control::invalidTextColor(),
          .invalidBackgroundColor = Styles::Control::invalidBackgroundColor(),
          .bezelImages = {},
          .bezelImageCapInsets = {},
          .bezelImageResizingMode = AppKit::NSImageResizingMode::tile,
          .swiftUIBezelImages = {},
          .swiftUIBezelImageCapInsets = {},
          .swiftUIBezelImageResizingMode = SwiftUI::ImageResizingMode::stretch,
          .alignmentRectInsets = {},
          .edgeInsets = {},
          .focusRingColor = detail::libraryColor(ColorResources::highlightSystem()),
          .invalidFocusRingColor = Styles::Control::invalidFocusRingColor(),
      }
{}

std::shared_ptr<AppKit::NSColor> ControlStyle::focusRingColorFor(StyledControlState state) const
{
    // Invalid wins over every other flag.
    return state.contains(StyledControlState::invalid) ? invalidFocusRingColor() : focusRingColor();
}

std::shared_ptr<AppKit::NSColor> ControlStyle::textColorFor(StyledControlState state) const
{
    // Example: disabled plus invalid gives the disabled text colour.
    if (state.contains(StyledControlState::disabled))
        return disabledTextColor();
    if (state.contains(StyledControlState::invalid))
        return invalidTextColor();
    if (state.contains(StyledControlState::selected))
        return selectedTextColor();
    // Any one of highlighted, on or mixed is enough.
    if (state.intersects(pressedLook))
        return highlightedTextColor();
    return textColor();
}

std::shared_ptr<AppKit::NSColor> ControlStyle::backgroundColorFor(StyledControlState state) const
{
    // Example: disabled plus invalid gives the invalid background, unlike the text.
    if (state.contains(StyledControlState::invalid))
        return invalidBackgroundColor();
    if (state.intersects(pressedLook))
        return highlightedBackgroundColor();
    // Example: selected plus on gives the highlighted background but the selected text colour.
    if (state.contains(StyledControlState::selected))
        return selectedBackgroundColor();
    if (state.contains(StyledControlState::disabled))
        return disabledBackgroundColor();
    // Qualified so the stored base colour is read without virtual dispatch to an override.
    return BaseStyle::backgroundColor();
}

std::shared_ptr<AppKit::NSImage> ControlStyle::bezelImageFor(StyledControlState state) const
{
    return imageFor(state, bezelImages());
}

} // namespace Lintel
