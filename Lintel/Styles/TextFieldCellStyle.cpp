/*
 * Fills in the text field look from the TextInput constants, then sets its insets and bezel
 * images. Subclasses such as TextLabelCellStyle change parts of this after it has run.
 */
#include "Lintel/Styles/TextFieldCellStyle.h"

#include "Lintel/Styles/Styles.h"
#include "Lintel/Styles/detail/LibraryAssets.h"

namespace Lintel {

TextFieldCellStyle::TextFieldCellStyle()
    : stored{Styles::TextInput::placeholderTextColor(), Styles::TextInput::placeholderBackgroundColor(), {2, 6, 2, 6}}
{
    setFont(Styles::TextInput::font());
    setTextColor(Styles::TextInput::textColor());
    setTextBackgroundColor(Styles::TextInput::textBackgroundColor());
    setSelectedTextColor(Styles::TextInput::selectedTextColor());
    setSelectedBackgroundColor(detail::libraryColor(ColorResources::highlightSystem()));
    setDisabledTextColor(Styles::TextInput::disabledTextColor());
    setDisabledBackgroundColor(Styles::TextInput::disabledBackgroundColor());
    setHighlightedTextColor(Styles::TextInput::highlightedTextColor());
    setHighlightedBackgroundColor(Styles::TextInput::highlightedBackgroundColor());
    setInvalidTextColor(Styles::TextInput::invalidTextColor());
    setInvalidBackgroundColor(Styles::TextInput::invalidBackgroundColor());
    setAlignmentRectInsets({2, 2, 2, 2});
    setEdgeInsets({2, 2, 2, 2});
    // The keys match state values: 1 default, 16 focused, 128 invalid, and 144 is focused plus
    // invalid, which gets the error image like 128.
    setBezelImages(detail::libraryImageTable(
        {{1, ImageResources::luiTextfield()}, {144, ImageResources::luiTextfieldError()}, {16, ImageResources::luiTextfieldFocus()}, {128, ImageResources::luiTextfieldError()}}));
}

} // namespace Lintel
