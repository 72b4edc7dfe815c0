/*
 * Declares LargeDial, a view template over any image set derived from LargeDialColor. Its body
 * wraps color.image in a function and passes it, with the other stored options, to
 * detail::largeDialBody, so the layout is compiled once in LargeDial.cpp. The knob constants sit
 * in detail so that both the template and that body use the same values.
 */
#pragma once

#include "Festoon/FestoonDialsCore/LabelDisplayOptions.h"
#include "Festoon/FestoonDialsCore/LabelFormatter.h"
#include "Festoon/FestoonLargeDial/LargeDialColor.h"

#include "SwiftUI/Binding.h"
#include "SwiftUI/Color.h"
#include "SwiftUI/View.h"

#include <concepts>
#include <functional>
#include <memory>

namespace Festoon {

class AudioParameter;

namespace detail {

// One frame per image, 1 through 51.
inline constexpr int largeDialImageCount = 51;
// Points a drag must move before it starts editing.
inline constexpr SwiftUI::CGFloat largeDialKnobMinDrag = 6.0;
// Share of the travel per point dragged; 200 points cover the whole range.
inline constexpr float largeDialKnobDragScaleFactor = 0.005f;

// The body of a large dial whose frames the function draws.
SwiftUI::View largeDialBody(const SwiftUI::Binding<std::shared_ptr<AudioParameter>>& param, std::function<SwiftUI::View(int)> frame,
                            const SwiftUI::Color& labelColor, const LabelDisplayOptions& labelDisplayOptions,
                            const std::shared_ptr<const LabelFormatter>& formatter, const std::function<void()>& onEditingEnded);

} // namespace detail

// The large dial in one of its image sets: a knob of 51 frames with its label underneath, in the
// label colour and the font of the display options. Main thread.
template <std::derived_from<LargeDialColor> ImageSet>
class LargeDial {
public:
    // Every argument is taken by value and moved into its member.
    LargeDial(SwiftUI::Binding<std::shared_ptr<AudioParameter>> param, ImageSet color, SwiftUI::Color labelColor,
              LabelDisplayOptions labelDisplayOptions, std::shared_ptr<const LabelFormatter> formatter, std::function<void()> onEditingEnded)
        : param(std::move(param))
        , color(std::move(color))
        , labelColor(std::move(labelColor))
        , labelDisplayOptions(std::move(labelDisplayOptions))
        , formatter(std::move(formatter))
        , onEditingEnded(std::move(onEditingEnded))
    {}

    // The lambda holds its own copy of the image set, so the view it returns does not refer back
    // to this dial.
    SwiftUI::View body() const
    {
        return detail::largeDialBody(
            param, [color = color](int index) { return SwiftUI::View(color.image(index)); }, labelColor, labelDisplayOptions, formatter,
            onEditingEnded);
    }

    // Public copies of the detail constants for callers of a given image set.
    static constexpr int imageCount = detail::largeDialImageCount;
    static constexpr SwiftUI::CGFloat knobMinDrag = detail::largeDialKnobMinDrag;
    static constexpr float knobDragScaleFactor = detail::largeDialKnobDragScaleFactor;

private:
    SwiftUI::Binding<std::shared_ptr<AudioParameter>> param;
    ImageSet color;
    SwiftUI::Color labelColor;
    LabelDisplayOptions labelDisplayOptions;
    // May be null; the tests pass nullptr and DialLabel receives it as it is.
    std::shared_ptr<const LabelFormatter> formatter;
    // Passed through to the label.
    std::function<void()> onEditingEnded;
};

} // namespace Festoon
