#pragma once

#include "Lintel/Tables/StyledSearchField.h"

#include "SwiftUI/Binding.h"
#include "SwiftUI/NSViewRepresentable.h"

#include <memory>
#include <string>

namespace Lintel {

class StyledSearchFieldWrapperCoordinator;

// A StyledSearchField in a SwiftUI hierarchy: small, in the 11-point system font, rounded, dark,
// its text not centred vertically. Its text is bound both ways to a string: each update shows the
// bound text, and each action of the field writes its text back. The placeholder is given once,
// when the field is made. Main thread.
class StyledSearchFieldWrapper {
public:
    using NSViewType = StyledSearchField;
    using Coordinator = StyledSearchFieldWrapperCoordinator;
    using Context = SwiftUI::NSViewRepresentableContext<StyledSearchFieldWrapper>;

    StyledSearchFieldWrapper(SwiftUI::Binding<std::string> searchText, std::string placeholderString)
        : searchText(std::move(searchText))
        , placeholderString(std::move(placeholderString))
    {}

    std::shared_ptr<Coordinator> makeCoordinator() const;
    std::shared_ptr<StyledSearchField> makeNSView(Context& context) const;
    void updateNSView(StyledSearchField& field, Context& context) const;

    SwiftUI::Binding<std::string> searchText;
    std::string placeholderString;
};

// The field's target. It holds a copy of the view value, brought up to date at each update, so it
// always writes the binding the view holds now. Made only from a view value.
class StyledSearchFieldWrapperCoordinator : public AppKit::NSObject {
public:
    // The action the field sends: its text goes into the binding.
    inline static const AppKit::Selector filterContentsSelector = "filterContents:";

    explicit StyledSearchFieldWrapperCoordinator(StyledSearchFieldWrapper parent) : parent(std::move(parent)) {}

    // Writes the sender's text (a control's) through the binding.
    void filterContents(const std::shared_ptr<AppKit::NSObject>& sender);
    bool tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>& sender) override;

    StyledSearchFieldWrapper parent;
};

} // namespace Lintel
