#pragma once

#include "SwiftUI/Binding.h"
#include "SwiftUI/KeyPress.h"
#include "SwiftUI/detail/LeafNode.h"
#include "SwiftUI/detail/ViewDescription.h"

#include "AppKit/LineEditor.h"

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

// A text field: draws its bound text and edits it, as AppKit::LineEditor does, while it has the
// keyboard focus.
class TextFieldNode final : public LeafNode<TextFieldDescription> {
public:
    using LeafNode::LeafNode;

    CGSize measure(ProposedViewSize proposal) override;
    // The focus ring lies around the bezel: where the field showed it is drawn again as it goes.
    CGFloat drawingReach() const override { return focusRingWidth; }
    void draw() const override;
    NodeInfo info() const override { return {NodeInfo::Role::textField, editor.string()}; }
    void focusDidChange(bool focused) override;

    // A key while focused: what it asks of the field's owner (Return submits).
    AppKit::LineEditor::KeyResult::Action keyDown(const KeyPress& press);
    // A click or drag in the field while it has the focus, at a point in host space.
    void mouseDown(CGPoint hostPoint, int clickCount, bool extend);
    void mouseDragged(CGPoint hostPoint);

protected:
    void updateContent() override;
    // The line's room follows the frame that layout has just given.
    void placeChildren() override;

private:
    // Redraws after the editor acted, and hands a changed text to the binding.
    void edited(bool changed);
    CGFloat positionOnLine(CGPoint hostPoint) const;

    static constexpr CGFloat focusRingWidth = 3;

    AppKit::LineEditor editor;
    bool hasFocus = false;
};

} // namespace SwiftUI::detail
