/*
 * Sets a check box's colours and check mark table, and looks the mark up apart from the bezel.
 */
#include "Lintel/Styles/CheckBoxCellStyle.h"

#include "Lintel/Styles/detail/LibraryAssets.h"

namespace Lintel {

CheckBoxCellStyle::CheckBoxCellStyle()
    : stored{}
{
    // Copies the colours as they are now; later text colour changes aren't followed by these
    // three.
    setHighlightedTextColor(textColor());
    setHighlightedBackgroundColor(textBackgroundColor());
    setSelectedBackgroundColor(textBackgroundColor());
    setButtonImages(detail::libraryImageTable({
        {1, ImageResources::luiCheckbox()},
        {32, ImageResources::luiCheckboxOn()},
        {64, ImageResources::luiCheckboxMixed()},
        {8, ImageResources::luiCheckboxDown()},
        {40, ImageResources::luiCheckboxOnDown()},
        {72, ImageResources::luiCheckboxMixedDown()},
        {4, ImageResources::luiCheckboxDown()},
        {36, ImageResources::luiCheckboxOnDown()},
        {68, ImageResources::luiCheckboxMixedDown()},
    }));
}

std::shared_ptr<AppKit::NSImage> CheckBoxCellStyle::buttonImageFor(StyledControlState state) const
{
    // Same lookup as the bezel, on the check mark table.
    return imageFor(state, buttonImages());
}

} // namespace Lintel
