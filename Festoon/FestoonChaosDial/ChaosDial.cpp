/*
 * Builds the small grey dial's view as a ZStack of two children. The first is a KnobControl that
 * draws one of imageCount numbered knob pictures from the module's bundle, raised 16 points. The
 * second is a DialLabel placed 40 points below the centre. Both children are given the same
 * parameter binding.
 */
#include "Festoon/FestoonChaosDial/ChaosDial.h"

#include "Festoon/FestoonChaosDial/ResourceBundleAccessor.h"
#include "Festoon/FestoonCore/IntegerExtensions.h"
#include "Festoon/FestoonCore/KitPalette.h"
#include "Festoon/FestoonCore/ResourceViews.h"
#include "Festoon/FestoonDialsCore/DialLabel.h"
#include "Festoon/FestoonDialsCore/KnobControl.h"

#include "SwiftUI/Image.h"
#include "SwiftUI/ZStack.h"

namespace Festoon {

using namespace SwiftUI;

ChaosDial::ChaosDial(Binding<std::shared_ptr<AudioParameter>> param, ModernDialColor color, LabelDisplayOptions labelDisplayOptions,
                     std::shared_ptr<const LabelFormatter> formatter, std::function<void()> onEditingEnded)
    : param(std::move(param))
    , color(color)
    , labelDisplayOptions(std::move(labelDisplayOptions))
    , formatter(std::move(formatter))
    , onEditingEnded(std::move(onEditingEnded))
{}

View ChaosDial::body() const
{
    // The drag constants go to KnobControl unchanged. The tests expect 100 points of drag past the
    // 6-point minimum to move a 0...100 parameter to 50.
    return ZStack({KnobControl(param, knobMinDrag, knobDragScaleFactor, imageCount,
                               [](int index) {
                                   // Turns a frame index into a picture name through
                                   // paddedIndexString; the tests expect names ending in 01 at the
                                   // lowest value and 51 at the highest.
                                   return Image("knobs/chaos-dial-grey_" + paddedIndexString(index), chaosDialBundle())
                                       .frame(56, 64)
                                       .offset(0, -16);
                               }),
                   View(DialLabel(param, Festoon::color(Palette::festoonPluginGrey()), labelDisplayOptions, FestoonFont::dosisMedium,
                                  formatter, onEditingEnded))
                       .offset(0, 40)});
}

} // namespace Festoon
