/*
 * Implements the TextField node around an AppKit::LineEditor that holds the text, selection and
 * undo. updateContent pushes the environment's font, colour and alignment into the editor, and
 * copies the bound string in only when it differs. Keys, clicks and drags go to the editor and
 * then through edited, which redraws and writes real edits back to the binding. placeChildren
 * gives the editor the bezel width less the insets. draw paints the focus ring, the bezel and
 * border, then either the grey placeholder or the editor's text.
 */
#include "SwiftUI/TextField.h"

#include "SwiftUI/detail/NodeDrawing.h"
#include "SwiftUI/detail/ModifierKeys.h"
#include "SwiftUI/detail/TextFieldNode.h"

#include "AppKit/NSEvent.h"
#include "CoreGraphics/CGPath.h"

#include <algorithm>
#include <cmath>

namespace SwiftUI {

TextField::TextField(std::string placeholder, Binding<std::string> text)
    : View(std::make_shared<const detail::TextFieldDescription>(std::move(placeholder), std::move(text)))
{}

namespace detail {

namespace {

// Space between the bezel and the text, in points.
constexpr CGFloat horizontalInset = 4;
constexpr CGFloat verticalInset = 3;

using CoreGraphics::CGColor;

// The dark appearance, which audio hosts and the plug-in's editor use.
const CGColor bezelFill(0.12, 0.12, 0.13, 1);
const CGColor bezelBorder(0.36, 0.36, 0.38, 1);
const CGColor focusRing(0.22, 0.52, 0.98, 0.55);
const CGColor selection(0.16, 0.33, 0.58, 1);
const CGColor placeholderColor(0.5, 0.5, 0.5, 1);

CoreGraphics::CGPath roundedRect(CGRect rect, CGFloat radius)
{
    CoreGraphics::CGMutablePath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Leading falls to the default, left.
AppKit::NSTextAlignment lineAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::center:
        return AppKit::NSTextAlignment::center;
    case TextAlignment::trailing:
        return AppKit::NSTextAlignment::right;
    default:
        return AppKit::NSTextAlignment::left;
    }
}

} // namespace

std::unique_ptr<Node> TextFieldDescription::makeNode(ViewGraph& graph) const { return std::make_unique<TextFieldNode>(graph); }

void TextFieldNode::updateContent()
{
    const EnvironmentValues& environment = this->environment();
    AppKit::NSStringAttributes attributes;
    attributes.font = environment.font.resolve();
    attributes.foregroundColor = std::make_shared<AppKit::NSColor>(environment.foregroundColor.value_or(Color::black()).resolve());
    editor.setAttributes(std::move(attributes));
    editor.setAlignment(lineAlignment(environment.multilineTextAlignment));
    // The field's own edits come back through the binding: those keep the selection and undo.
    if (const std::string& bound = typedDescription().text.wrappedValue(); bound != editor.string())
        editor.setString(bound);
}

// The editor's room is the frame width less an inset on each side; a 200-point field gives 192.
void TextFieldNode::placeChildren() { editor.setRoom(frame().width() - 2 * horizontalInset); }

CGSize TextFieldNode::measure(ProposedViewSize proposal)
{
    const CGSize text = AppKit::NSString(editor.string()).size(editor.attributes());
    // The height rounds the text height up before adding the insets: a 16.4-point line gives 17 +
    // 6 = 23.
    return {proposal.width.value_or(text.width + 2 * horizontalInset), std::ceil(text.height) + 2 * verticalInset};
}

void TextFieldNode::draw() const
{
    const NodeDrawing drawing(*this);
    if (!drawing)
        return;
    CoreGraphics::CGContext& context = drawing.context();
    const CGRect bezel = frame();
    // Only roundedBorder rounds the corners, by 5 points; automatic draws square ones.
    const CGFloat radius = environment().textFieldStyle == TextFieldStyle::roundedBorder ? 5 : 0;
    if (hasFocus) {
        context.setStrokeColor(focusRing);
        context.setLineWidth(focusRingWidth);
        context.beginPath();
        // The ring's path lies half the ring width outside the bezel, so the stroke's inner edge
        // meets the bezel edge, and the radius grows by the same amount to stay concentric.
        const CGFloat middle = focusRingWidth / 2;
        context.addPath(roundedRect(bezel.insetBy(-middle, -middle), radius + middle));
        context.strokePath();
    }
    context.setFillColor(bezelFill);
    context.beginPath();
    context.addPath(roundedRect(bezel, radius));
    context.fillPath();
    context.setStrokeColor(bezelBorder);
    context.setLineWidth(1);
    context.beginPath();
    // Inset by half a point so the 1-point border stroke lies wholly inside the bezel.
    context.addPath(roundedRect(bezel.insetBy(0.5, 0.5), radius));
    context.strokePath();

    context.saveGState();
    // Text and selection are clipped inside the border, so long text cannot paint over it.
    context.clip(bezel.insetBy(1, 1));
    // The line box is centred vertically: its top sits half a line height above the bezel's
    // middle.
    const CGPoint origin{bezel.minX() + horizontalInset, bezel.midY() - editor.lineHeight() / 2};
    // The placeholder shows only while the text is empty and the field does not have the focus.
    if (editor.string().empty() && !hasFocus) {
        AppKit::NSStringAttributes look = editor.attributes();
        look.foregroundColor = std::make_shared<AppKit::NSColor>(placeholderColor);
        const AppKit::NSString placeholder(typedDescription().placeholder);
        const CGFloat room = bezel.width() - 2 * horizontalInset;
        const CGFloat width = placeholder.size(look).width;
        const TextAlignment alignment = environment().multilineTextAlignment;
        // Same placement as Text: with room 100 and width 60, trailing shifts the placeholder by
        // 40 and center by 20.
        const CGFloat shift = alignment == TextAlignment::center ? (room - width) / 2 : alignment == TextAlignment::trailing ? room - width : 0;
        placeholder.draw({origin.x + shift, origin.y}, look);
    } else {
        editor.draw(context, origin,
                    {std::make_shared<AppKit::NSColor>(selection), nullptr, hasFocus ? editor.attributes().foregroundColor : nullptr});
    }
    context.restoreGState();
}

void TextFieldNode::focusDidChange(bool focused)
{
    hasFocus = focused;
    // Taking the focus selects the whole text, ready to be typed over.
    if (focused)
        editor.selectAll();
}

void TextFieldNode::edited(bool changed)
{
    // Redraws after every event, since even a click moves the selection. Only real edits write the
    // binding, and that value then matches the editor in updateContent, so it is not copied back
    // over the selection.
    setNeedsRedraw();
    if (changed)
        typedDescription().text.setWrappedValue(editor.string());
}

AppKit::LineEditor::KeyResult::Action TextFieldNode::keyDown(const KeyPress& press)
{
    const AppKit::LineEditor::KeyResult result =
        editor.keyDown(AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, modifierFlags(press.modifiers), 0, press.characters, false));
    edited(result.changed);
    // The editor's action is handed back to the caller rather than acted on here.
    return result.action;
}

// Converts the point to the node's coordinates, then to the text's, which begins after the
// horizontal inset.
CGFloat TextFieldNode::positionOnLine(CGPoint hostPoint) const { return localPoint(hostPoint).x - horizontalInset; }

void TextFieldNode::mouseDown(CGPoint hostPoint, int clickCount, bool extend)
{
    editor.mouseDown(positionOnLine(hostPoint), clickCount, extend);
    // Clicks and drags change only the selection, so the binding is not written.
    edited(false);
}

void TextFieldNode::mouseDragged(CGPoint hostPoint)
{
    editor.mouseDragged(positionOnLine(hostPoint));
    edited(false);
}

} // namespace detail

} // namespace SwiftUI
