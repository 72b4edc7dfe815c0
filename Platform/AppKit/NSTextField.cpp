#include "AppKit/NSTextField.h"

#include "Foundation/ThreadRole.h"

#include "AppKit/NSWindow.h"

namespace AppKit {

void NSTextField::selectText()
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSTextField", "selectText");
    const auto window = this->window();
    if (!window)
        return;
    const auto editor = window->fieldEditor();
    if (window->makeFirstResponder(editor))
        editor->setEditedField(std::static_pointer_cast<NSTextField>(shared_from_this()));
}

std::shared_ptr<NSText> NSTextField::currentEditor() const
{
    const auto window = this->window();
    if (!window)
        return nullptr;
    const auto editor = window->fieldEditor();
    return editor->editedField().get() == this ? editor : nullptr;
}

} // namespace AppKit
