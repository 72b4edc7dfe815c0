/*
 * Declares the small grey dial view. It keeps the parameter binding, label options, formatter and
 * editing-ended callback it is built with, and body() turns them into a knob and a label. The
 * knob's frame count and drag constants are public static members.
 */
#pragma once

#include "Festoon/FestoonChaosDial/ModernDialColor.h"
#include "Festoon/FestoonDialsCore/LabelDisplayOptions.h"
#include "Festoon/FestoonDialsCore/LabelFormatter.h"

#include "SwiftUI/Binding.h"
#include "SwiftUI/View.h"

#include <functional>
#include <memory>

namespace Festoon {

class AudioParameter;

// The small grey dial: a knob of 51 frames with its label underneath. Main thread.
class ChaosDial {
public:
    ChaosDial(SwiftUI::Binding<std::shared_ptr<AudioParameter>> param, ModernDialColor color, LabelDisplayOptions labelDisplayOptions,
              std::shared_ptr<const LabelFormatter> formatter, std::function<void()> onEditingEnded);

    SwiftUI::View body() const;

    // One picture per knob position; the tests expect values 0, 50 and 100 of a 0...100 range to
    // show frames 01, 26 and 51.
    static constexpr int imageCount = 51;
    static constexpr SwiftUI::CGFloat knobMinDrag = 6.0;
    static constexpr float knobDragScaleFactor = 0.005f;

private:
    SwiftUI::Binding<std::shared_ptr<AudioParameter>> param;
    ModernDialColor color;
    LabelDisplayOptions labelDisplayOptions;
    std::shared_ptr<const LabelFormatter> formatter;
    std::function<void()> onEditingEnded;
};

} // namespace Festoon
