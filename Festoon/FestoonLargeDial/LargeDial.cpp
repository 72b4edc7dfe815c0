/*
 * Lays out the large dial: a KnobControl with its frames at 72 by 82 points raised 16 points,
 * stacked with a DialLabel lowered 44 points. It is the one non-template body shared by every
 * image set, and the constants come from LargeDial.h.
 */
#include "Festoon/FestoonLargeDial/LargeDial.h"

#include "Festoon/FestoonDialsCore/DialLabel.h"
#include "Festoon/FestoonDialsCore/KnobControl.h"

#include "SwiftUI/ZStack.h"

namespace Festoon::detail {

using namespace SwiftUI;

View largeDialBody(const Binding<std::shared_ptr<AudioParameter>>& param, std::function<View(int)> frame, const Color& labelColor,
                   const LabelDisplayOptions& labelDisplayOptions, const std::shared_ptr<const LabelFormatter>& formatter,
                   const std::function<void()>& onEditingEnded)
{
    // The frame function is moved into the lambda, which then sizes and offsets every frame it
    // draws.
    return ZStack({KnobControl(param, largeDialKnobMinDrag, largeDialKnobDragScaleFactor, largeDialImageCount,
                               [frame = std::move(frame)](int index) { return frame(index).frame(72, 82).offset(0, -16); }),
                   View(DialLabel(param, labelColor, labelDisplayOptions, labelDisplayOptions.font, formatter, onEditingEnded))
                       .offset(0, 44)});
}

} // namespace Festoon::detail
