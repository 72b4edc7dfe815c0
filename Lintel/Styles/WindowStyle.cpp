/*
 * Gives a window style 10 by 6 points of padding, the regular10 base font and its own grey85
 * colour object.
 */
#include "Lintel/Styles/WindowStyle.h"

#include "Lintel/Styles/Styles.h"
#include "Lintel/Styles/detail/LibraryAssets.h"

namespace Lintel {

WindowStyle::WindowStyle()
    : stored{{10, 6}, Styles::BaseStyles::regular10(), detail::libraryColor(ColorResources::grey85())}
{}

} // namespace Lintel
