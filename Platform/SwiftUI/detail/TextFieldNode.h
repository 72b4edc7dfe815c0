#pragma once

#include "SwiftUI/Binding.h"
#include "SwiftUI/detail/LeafNode.h"
#include "SwiftUI/detail/ViewDescription.h"

#include "AppKit/NSString.h"

#include <string>

namespace SwiftUI::detail {

class TextFieldDescription final : public ViewDescription {
public:
    TextFieldDescription(std::string placeholder, Binding<std::string> text)
        : placeholder(std::move(placeholder))
        , text(std::move(text))
    {}
    std::unique_ptr<Node> makeNode(ViewGraph& graph) const override;

    std::string placeholder;
    Binding<std::string> text;
};

// A text field: draws its bound text and edits it while it has the keyboard focus.
class TextFieldNode final : public LeafNode<TextFieldDescription> {
public:
    using LeafNode::LeafNode;

    CGSize measure(ProposedViewSize proposal) override;
    void draw() const override;
    NodeInfo info() const override { return {NodeInfo::Role::textField, currentText}; }
    void focusDidChange(bool focused) override;

    // Editing, while focused: the typed text replaces the selection or goes at the end.
    void insert(const std::string& typed);
    void deleteBackward();

protected:
    void updateContent() override;

private:
    void setText(std::string text);

    AppKit::NSStringAttributes attributes;
    std::string currentText;
    bool hasFocus = false;
    bool allSelected = false;
};

} // namespace SwiftUI::detail
