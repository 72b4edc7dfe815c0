#pragma once

#include "Festoon/FestoonCore/ChaosButtonColor.h"

#include "SwiftUI/Binding.h"
#include "SwiftUI/Image.h"
#include "SwiftUI/State.h"
#include "SwiftUI/View.h"

#include <memory>
#include <optional>

namespace Festoon {

class AudioParameter;

// A chaos key that selects one value of an indexed parameter: lit in its colour while the value,
// truncated toward zero, is its index. A release inside its 48 by 56 point rectangle sets the
// index; every press reaches the host as a touch and a release around it. Shows its picture, or
// else the index's value string in upper case. Main thread.
class ChaosToggleButton {
public:
    // `valueIndex` lies within the parameter's value strings, when it has any.
    ChaosToggleButton(SwiftUI::Binding<std::shared_ptr<AudioParameter>> param, int valueIndex, ChaosButtonColor buttonColor,
                      std::optional<SwiftUI::Image> image);

    SwiftUI::View body() const;

    std::shared_ptr<AudioParameter> param() const { return param_.wrappedValue(); }
    void setParam(std::shared_ptr<AudioParameter> param) const { param_.setWrappedValue(std::move(param)); }
    const SwiftUI::Binding<std::shared_ptr<AudioParameter>>& paramBinding() const { return param_; }
    int valueIndex() const { return valueIndex_; }

private:
    void press() const;
    void release(SwiftUI::CGPoint location) const;

    SwiftUI::Binding<std::shared_ptr<AudioParameter>> param_;
    int valueIndex_;
    ChaosButtonColor color_;
    std::optional<SwiftUI::Image> image_;
    SwiftUI::State<bool> isPressed_{false};
    static constexpr SwiftUI::CGSize buttonSize{48, 56};
};

} // namespace Festoon
