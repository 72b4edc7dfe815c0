/*
 * The red frame image is the name prefix plus the padded index, looked up in the red bundle.
 */
#include "Festoon/FestoonLargeDialRed/LargeDialRed.h"

#include "Festoon/FestoonLargeDialRed/ResourceBundleAccessor.h"

namespace Festoon {

SwiftUI::Image LargeDialRed::image(int index) const
{
    return SwiftUI::Image("knobs/chaos-dial-large-red_" + indexString(index), largeDialRedBundle());
}

} // namespace Festoon
