#include "Lintel/Tables/StyledSearchFieldWrapper.h"

#include "AppKit/NSFont.h"

namespace Lintel {

std::shared_ptr<StyledSearchFieldWrapperCoordinator> StyledSearchFieldWrapper::makeCoordinator() const
{
    return std::make_shared<StyledSearchFieldWrapperCoordinator>(*this);
}

std::shared_ptr<StyledSearchField> StyledSearchFieldWrapper::makeNSView(Context&) const
{
    auto field = AppKit::make<StyledSearchField>({});
    field->setControlSize(AppKit::NSControlSize::small);
    field->setFont(AppKit::NSFont::systemFont(11));
    field->setPlaceholderString(placeholderString);
    field->setBezelStyle(AppKit::NSTextFieldBezelStyle::rounded);
    field->setAppearance(AppKit::NSAppearanceNameDarkAqua);
    field->setVerticallyCenter(false);
    return field;
}

void StyledSearchFieldWrapper::updateNSView(StyledSearchField& field, Context& context) const
{
    // The coordinator writes through the binding this value holds now, not the one it was made
    // with: the view may be bound to another model since.
    context.coordinator->parent = *this;
    // Setting the text the field holds again would put the insertion point at the end while the
    // user types.
    if (const std::string text = searchText.wrappedValue(); field.stringValue() != text)
        field.setStringValue(text);
    field.setTarget(context.coordinator);
    field.setAction(StyledSearchFieldWrapperCoordinator::filterContentsSelector);
}

void StyledSearchFieldWrapperCoordinator::filterContents(const std::shared_ptr<AppKit::NSObject>& sender)
{
    if (const auto* control = dynamic_cast<const AppKit::NSControl*>(sender.get()))
        parent.searchText.setWrappedValue(control->stringValue());
}

bool StyledSearchFieldWrapperCoordinator::tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>& sender)
{
    if (action != filterContentsSelector)
        return NSObject::tryToPerform(action, sender);
    filterContents(sender);
    return true;
}

} // namespace Lintel
