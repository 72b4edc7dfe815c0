/*
 * The blue frame image is the name prefix plus the padded index, looked up in the blue bundle.
 */
#include "Festoon/FestoonLargeDialBlue/LargeDialBlue.h"

#include "Festoon/FestoonLargeDialBlue/ResourceBundleAccessor.h"

namespace Festoon {

SwiftUI::Image LargeDialBlue::image(int index) const
{
    return SwiftUI::Image("knobs/chaos-dial-large-blue_" + indexString(index), largeDialBlueBundle());
}

} // namespace Festoon
