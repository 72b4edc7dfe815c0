/*
 * Serves the slider's bar and knob image tables, filling each with library defaults the first time
 * it is read while still unset, then picks images from them by state.
 */
#include "Lintel/Styles/SliderCellStyle.h"

#include "Lintel/Styles/detail/LibraryAssets.h"

namespace Lintel {

const StateImageTable& SliderCellStyle::barImages() const
{
    // mutable lets this const read fill the slot; a table set earlier is kept as it is.
    if (!bar)
        bar = detail::libraryImageTable({{1, ImageResources::luiSliderAlley()}, {8, ImageResources::luiSlider()}});
    return *bar;
}

const StateImageTable& SliderCellStyle::knobImages() const
{
    if (!knob)
        knob = detail::libraryImageTable({{1, ImageResources::luiSliderHandle()}, {8, ImageResources::luiSliderHandleDown()}, {64, ImageResources::luiSliderHandleMulti()}});
    return *knob;
}

std::shared_ptr<AppKit::NSImage> SliderCellStyle::barImageFor(StyledControlState state) const
{
    return imageFor(state, barImages());
}

std::shared_ptr<AppKit::NSImage> SliderCellStyle::knobImageFor(StyledControlState state) const
{
    return imageFor(state, knobImages());
}

} // namespace Lintel
