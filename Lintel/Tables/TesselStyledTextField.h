#pragma once

#include "Lintel/Styles/TextFieldCellStyle.h"
#include "Lintel/Tables/StyledTextField.h"

#include "SwiftUI/Binding.h"
#include "SwiftUI/NSViewRepresentable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Lintel {

class TesselStyledTextFieldCoordinator;

// A StyledTextField in a SwiftUI hierarchy, kept in step with a string binding and with the
// environment's text alignment, truncation, tightening, line limit and enabled state. Each text
// change writes the binding and reports true; the end of editing reports false. The style is
// kept but not read: the field draws with its cell's class style. Main thread.
class TesselStyledTextField {
public:
    using NSViewType = StyledTextField;

    using Coordinator = TesselStyledTextFieldCoordinator;
    using Context = SwiftUI::NSViewRepresentableContext<TesselStyledTextField>;

    // Without a style, a new TextFieldCellStyle.
    TesselStyledTextField(std::optional<std::string> placeholder, SwiftUI::Binding<std::string> text,
                          std::shared_ptr<TextFieldCellStyle> style = nullptr,
                          std::function<void(bool)> onEditingChanged = nullptr);

    const std::optional<std::string>& placeholder() const { return placeholderText; }
    const SwiftUI::Binding<std::string>& text() const { return boundText; }
    const std::shared_ptr<TextFieldCellStyle>& style() const { return fieldStyle; }

    std::shared_ptr<Coordinator> makeCoordinator() const;
    std::shared_ptr<StyledTextField> makeNSView(Context& context) const;
    void updateNSView(StyledTextField& field, Context& context) const;

private:
    friend class TesselStyledTextFieldCoordinator;
    // Alignment, truncation, tightening, line limit and enabled state from the environment.
    static void applyEnvironment(StyledTextField& field, const SwiftUI::EnvironmentValues& environment);

    std::optional<std::string> placeholderText;
    SwiftUI::Binding<std::string> boundText;
    std::shared_ptr<TextFieldCellStyle> fieldStyle;
    std::function<void(bool)> onEditingChanged;
};

// The field's delegate. It holds a copy of the view value, brought up to date at each update, so
// it always writes the binding the view holds now. Made only from a view value.
class TesselStyledTextFieldCoordinator : public AppKit::NSObject, public AppKit::NSTextFieldDelegate {
public:
    explicit TesselStyledTextFieldCoordinator(TesselStyledTextField parent) : parent(std::move(parent)) {}

    // Writes the field's text through the binding, then reports true; other objects are ignored.
    void controlTextDidChange(const Foundation::Notification& notification) override;
    // Reports false; the binding is not written again.
    void controlTextDidEndEditing(const Foundation::Notification& notification) override;

    TesselStyledTextField parent;
};

} // namespace Lintel
