/*
 * The grey frame image is the name prefix plus the padded index, looked up in the grey bundle.
 */
#include "Festoon/FestoonLargeDialGrey/LargeDialGrey.h"

#include "Festoon/FestoonLargeDialGrey/ResourceBundleAccessor.h"

namespace Festoon {

SwiftUI::Image LargeDialGrey::image(int index) const
{
    return SwiftUI::Image("knobs/chaos-dial-large-grey_" + indexString(index), largeDialGreyBundle());
}

} // namespace Festoon
