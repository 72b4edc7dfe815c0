#pragma once

#include "Festoon/FestoonCore/FestoonFont.h"
#include "Festoon/FestoonDialsCore/LabelDisplayOptions.h"
#include "Festoon/FestoonDialsCore/LabelFormatter.h"

#include "SwiftUI/Binding.h"
#include "SwiftUI/FocusState.h"
#include "SwiftUI/State.h"
#include "SwiftUI/View.h"

#include <functional>
#include <memory>
#include <string>

namespace Festoon {

class AudioParameter;

// The label under a dial: the parameter's name above its value and unit suffix. A click opens a
// text field with the value; Return applies the typed value (and nothing when nothing was typed),
// Escape or losing the focus leaves it. Main thread.
class DialLabel {
public:
    // Without a formatter, the label shows one decimal in the parameter's saved scale.
    DialLabel(SwiftUI::Binding<std::shared_ptr<AudioParameter>> param, SwiftUI::Color color, LabelDisplayOptions displayOptions,
              FestoonFont font, std::shared_ptr<const LabelFormatter> formatter, std::function<void()> onEditingEnded);

    SwiftUI::View body() const;

private:
    SwiftUI::View nameLine() const;
    SwiftUI::View editingField() const;
    // The field's text, valueString, marked as typed by every edit the field makes.
    SwiftUI::Binding<std::string> typedText() const;
    SwiftUI::View valueRow() const;
    SwiftUI::View styled(SwiftUI::View text, SwiftUI::CGFloat size) const;
    void startEditing() const;
    void showValue() const;
    void focusChanged(bool focused) const;
    void submit() const;
    void endTyping() const;

    SwiftUI::Binding<std::shared_ptr<AudioParameter>> param;
    LabelDisplayOptions displayOptions;
    std::shared_ptr<const LabelFormatter> formatter;
    std::function<void()> onEditingEnded; // whenever typing ends by Return or Escape
    SwiftUI::Color color;                 // the name line
    FestoonFont font;                     // every text of the label
    SwiftUI::State<bool> isEditing{false};
    SwiftUI::State<std::string> valueString{""};
    SwiftUI::State<bool> typedSinceShown{false}; // valueString was typed into since it showed the value
    SwiftUI::FocusState editingFieldFocussed;
};

} // namespace Festoon
