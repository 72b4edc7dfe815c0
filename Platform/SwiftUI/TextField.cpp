#include "SwiftUI/TextField.h"

#include "SwiftUI/detail/NodeDrawing.h"
#include "SwiftUI/detail/TextFieldNode.h"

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

// Where a UTF-8 text's last character starts.
std::size_t lastCharacterStart(const std::string& text)
{
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return start;
}

} // namespace

std::unique_ptr<Node> TextFieldDescription::makeNode(ViewGraph& graph) const { return std::make_unique<TextFieldNode>(graph); }

void TextFieldNode::updateContent()
{
    const EnvironmentValues& environment = this->environment();
    attributes.font = environment.font.resolve();
    attributes.foregroundColor = std::make_shared<AppKit::NSColor>(environment.foregroundColor.value_or(Color::black()).resolve());
    currentText = typedDescription().text.wrappedValue();
}

CGSize TextFieldNode::measure(ProposedViewSize proposal)
{
    const CGSize text = AppKit::NSString(currentText).size(attributes);
    return {proposal.width.value_or(text.width + 2 * horizontalInset), std::ceil(text.height) + 2 * verticalInset};
}

void TextFieldNode::draw() const
{
    const NodeDrawing drawing(*this);
    if (!drawing)
        return;
    CoreGraphics::CGContext& context = drawing.context();
    const CGRect bezel = frame();
    const CGFloat radius = environment().textFieldStyle == TextFieldStyle::roundedBorder ? 5 : 0;
    if (hasFocus) {
        context.setStrokeColor(focusRing);
        context.setLineWidth(3);
        context.beginPath();
        context.addPath(roundedRect(bezel.insetBy(-1.5, -1.5), radius + 1.5));
        context.strokePath();
    }
    context.setFillColor(bezelFill);
    context.beginPath();
    context.addPath(roundedRect(bezel, radius));
    context.fillPath();
    context.setStrokeColor(bezelBorder);
    context.setLineWidth(1);
    context.beginPath();
    context.addPath(roundedRect(bezel.insetBy(0.5, 0.5), radius));
    context.strokePath();

    const bool showsPlaceholder = currentText.empty() && !hasFocus;
    const AppKit::NSString text(showsPlaceholder ? typedDescription().placeholder : currentText);
    AppKit::NSStringAttributes look = attributes;
    if (showsPlaceholder)
        look.foregroundColor = std::make_shared<AppKit::NSColor>(placeholderColor);
    const CGSize size = text.size(look);
    const CGFloat room = bezel.width() - 2 * horizontalInset;
    const TextAlignment alignment = environment().multilineTextAlignment;
    const CGFloat x = bezel.minX() + horizontalInset +
                      (alignment == TextAlignment::center     ? (room - size.width) / 2
                       : alignment == TextAlignment::trailing ? room - size.width
                                                              : 0);
    const CGPoint origin{x, bezel.midY() - size.height / 2};
    context.saveGState();
    context.clip(bezel.insetBy(1, 1));
    if (hasFocus && allSelected && !currentText.empty()) {
        context.setFillColor(selection);
        context.fill({origin, size});
    }
    text.draw(origin, look);
    if (hasFocus && !allSelected) {
        context.setFillColor(attributes.foregroundColor->cgColor());
        context.fill({{origin.x + size.width, origin.y}, {1, size.height}});
    }
    context.restoreGState();
}

void TextFieldNode::focusDidChange(bool focused)
{
    hasFocus = focused;
    allSelected = focused;
}

void TextFieldNode::setText(std::string text)
{
    currentText = std::move(text);
    typedDescription().text.setWrappedValue(currentText);
}

void TextFieldNode::insert(const std::string& typed)
{
    setText(allSelected ? typed : currentText + typed);
    allSelected = false;
}

void TextFieldNode::deleteBackward()
{
    if (allSelected)
        setText({});
    else if (!currentText.empty())
        setText(currentText.substr(0, lastCharacterStart(currentText)));
    allSelected = false;
}

} // namespace detail

} // namespace SwiftUI
