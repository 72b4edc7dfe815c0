/*
 * Serves a check box's star images straight from one shared style and ignores any image a caller
 * sets. The box is sized from the star for the current state. The check box dims to half alpha
 * while the mouse is down.
 */
#include "Lintel/Controls/FavouriteCheckBox.h"

#include "AppKit/NSImage.h"
#include "Foundation/MainActor.h"

namespace Lintel {

std::shared_ptr<FavouriteCheckBoxCellStyle> FavouriteCheckBoxCell::style()
{
    static const auto shared = std::make_shared<FavouriteCheckBoxCellStyle>();
    return shared;
}

std::shared_ptr<CheckBoxCellStyle> FavouriteCheckBoxCell::stars() const
{
    // This is null when classStyle is overridden to return a style that is not a
    // CheckBoxCellStyle, and every lookup below then yields no image.
    return std::dynamic_pointer_cast<CheckBoxCellStyle>(classStyle());
}

std::shared_ptr<AppKit::NSImage> FavouriteCheckBoxCell::starStoredUnder(StyledControlState state) const
{
    const auto style = stars();
    if (!style)
        return nullptr;
    // This is an exact key lookup. A state with no entry gives null, with no fallback to another
    // state.
    const auto found = style->buttonImages().find(state);
    return found == style->buttonImages().end() ? nullptr : found->second;
}

std::shared_ptr<AppKit::NSImage> FavouriteCheckBoxCell::image() const { return starStoredUnder(StyledControlState::defaultState); }

std::shared_ptr<AppKit::NSImage> FavouriteCheckBoxCell::alternateImage() const { return starStoredUnder(StyledControlState::on); }

void FavouriteCheckBoxCell::setImage(std::shared_ptr<AppKit::NSImage>) {}

void FavouriteCheckBoxCell::setAlternateImage(std::shared_ptr<AppKit::NSImage>) {}

CoreGraphics::CGSize FavouriteCheckBoxCell::checkBoxSize() const
{
    const auto style = stars();
    // Unlike image(), this goes through buttonImageFor with the current control state.
    const auto star = style ? style->buttonImageFor(controlState()) : nullptr;
    return star ? star->size() : CoreGraphics::CGSize{16, 16};
}

void FavouriteCheckBox::mouseDown(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("Lintel/FavouriteCheckBox");
    // Dimmed before the base tracking runs, so the half alpha lasts the whole press. mouseUp
    // restores it after the state has changed.
    setAlphaValue(0.5);
    StyledCheckBox::mouseDown(event);
}

void FavouriteCheckBox::mouseUp(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated("Lintel/FavouriteCheckBox");
    StyledCheckBox::mouseUp(event);
    setAlphaValue(1.0);
}

} // namespace Lintel
