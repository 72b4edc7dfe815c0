#pragma once

#include "SwiftUI/View.h"

namespace SwiftUI {

// What a button style draws a button from.
class ButtonStyleConfiguration {
public:
    ButtonStyleConfiguration(View label, bool isPressed)
        : buttonLabel(std::move(label))
        , pressed(isPressed)
    {}

    const View& label() const { return buttonLabel; }
    // True while the button is held down with the pointer over it.
    bool isPressed() const { return pressed; }

private:
    View buttonLabel;
    bool pressed;
};

// How buttons inside look: the body a button shows for its label and pressed state. Set with
// View::buttonStyle(_:).
class ButtonStyle {
public:
    using Configuration = ButtonStyleConfiguration;

    virtual ~ButtonStyle() = default;
    virtual View makeBody(const Configuration& configuration) const = 0;
};

// The label alone, dimmed to 70% while pressed. Buttons use it unless a style is set.
class PlainButtonStyle final : public ButtonStyle {
public:
    View makeBody(const Configuration& configuration) const override;
};

} // namespace SwiftUI
