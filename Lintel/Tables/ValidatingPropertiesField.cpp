/*
 * Builds and draws a compact property editor. The make factories create the view through
 * shared_ptr, add the text field and an optional TrackingSlider icon with constraints, and then
 * call configureTextField. That call styles the field and subscribes to its first-responder
 * status, keeping selected, the message popover and the drawing in step with focus. setValid
 * recolours and redraws. drawRect paints the bezel image for the state, plus a ring when selected,
 * before the superclass drawing.
 */
#include "Lintel/Tables/ValidatingPropertiesField.h"

#include "Lintel/Extensions/ControlPublishers.h"
#include "Lintel/Styles/LTImagesAK.h"
#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Styles/Styles.h"
#include "Lintel/Extensions/ViewHierarchy.h"

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSLayoutConstraint.h"
#include "Combine/Sink.h"

namespace Lintel {

using CoreGraphics::CGRect;

std::shared_ptr<ValidatingPropertiesField> ValidatingPropertiesField::make()
{
    // The constructor is private, and the view must be owned by a shared_ptr before
    // configureTextField calls shared_from_this.
    auto view = std::shared_ptr<ValidatingPropertiesField>(new ValidatingPropertiesField);
    auto& field = view->field = AppKit::make<FirstResponderAwareTextField>({});
    view->addSubview(field);
    // Centred at its own height, as beside an icon: a field as tall as the view draws its line
    // at the top.
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    AppKit::NSLayoutConstraint::activate({
        field->leadingAnchor().constraint(view->leadingAnchor()),
        field->trailingAnchor().constraint(view->trailingAnchor()),
        field->centerYAnchor().constraint(view->centerYAnchor()),
    });
    view->configureTextField();
    return view;
}

std::shared_ptr<ValidatingPropertiesField> ValidatingPropertiesField::make(std::shared_ptr<AppKit::NSImage> image)
{
    auto view = std::shared_ptr<ValidatingPropertiesField>(new ValidatingPropertiesField);
    auto& icon = view->iconSlider = AppKit::NSImageView::imageViewWithImage<TrackingSlider>(std::move(image));
    // Continuous, so the icon sends its action at each drag step rather than only at the drag's
    // end.
    icon->setContinuous(true);
    auto& field = view->field = AppKit::make<FirstResponderAwareTextField>({});
    view->addSubview(icon);
    view->addSubview(field);
    icon->setTranslatesAutoresizingMaskIntoConstraints(false);
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    AppKit::NSLayoutConstraint::activate({
        icon->leadingAnchor().constraint(view->leadingAnchor(), 3),
        icon->centerYAnchor().constraint(view->centerYAnchor()),
        icon->widthAnchor().constraint(14),
        icon->heightAnchor().constraint(24),
        field->leadingAnchor().constraint(icon->trailingAnchor(), 8),
        field->trailingAnchor().constraint(view->trailingAnchor(), -3),
        field->centerYAnchor().constraint(view->centerYAnchor()),
    });
    // The slider also publishes a click when a drag begins, so dragging the icon gives the field
    // the keyboard as well. The subscription lives as long as the view's cancellables.
    focusOnReceive(*icon->clicked, *field).store(view->cancellables);
    view->configureTextField();
    return view;
}

void ValidatingPropertiesField::configureTextField()
{
    // The field draws no border, background or ring of its own; drawRect supplies all three.
    field->setBordered(false);
    field->setDrawsBackground(false);
    field->setFocusRingType(AppKit::NSFocusRingType::none);
    field->setFont(AppKit::NSFont::systemFont(10));
    field->setTextColor(valid ? Styles::TextInput::textColor() : Styles::TextInput::invalidTextColor());
    // A weak capture keeps the subscription, which is stored in the view's own cancellables, from
    // keeping the view alive.
    const std::weak_ptr<ValidatingPropertiesField> weakSelf = std::static_pointer_cast<ValidatingPropertiesField>(shared_from_this());
    cancellables.push_back(Combine::sink(*field->firstResponderPublisher(), [weakSelf](FirstResponderAwareTextField::Status status) {
        if (const auto self = weakSelf.lock()) {
            self->setSelected(status.second);
            self->updateMessagePopover();
            self->setNeedsDisplay(true);
        }
    }));
}

void ValidatingPropertiesField::setValid(bool isValid)
{
    valid = isValid;
    // Nothing checks whether the value changed: each call recolours and redraws.
    field->setTextColor(valid ? Styles::TextInput::textColor() : Styles::TextInput::invalidTextColor());
    // The bezel and ring drawn here show the validity: they must be drawn again.
    setNeedsDisplay(true);
}

void ValidatingPropertiesField::setSelected(bool isSelected)
{
    selected = isSelected;
    updateMessagePopover();
    setNeedsDisplay(true);
}

// The popover follows whether the field is first responder, not the selected flag, and shows the
// current message.
void ValidatingPropertiesField::updateMessagePopover() { controller.update(isFirstResponder(*field), currentMessage, *this); }

void ValidatingPropertiesField::drawFocusRing(const AppKit::NSColor& strokeColor, const AppKit::NSColor* fillColor) const
{
    // With bounds of 100 x 24, widening gives 104 x 24 at x = -2, and the inset then gives 100 x
    // 20 at (0, 2). The 2-point stroke is centred on that path.
    const auto ring = AppKit::NSBezierPath::bezierPathWithRoundedRect(bounds().insetBy(-2, 0).insetBy(2, 2), 3, 3);
    ring->setLineWidth(2);
    ring->setLineCapStyle(CoreGraphics::CGLineCap::round);
    ring->setLineJoinStyle(CoreGraphics::CGLineJoin::round);
    if (fillColor) {
        fillColor->setFill();
        ring->fill();
    }
    strokeColor.setStroke();
    ring->stroke();
}

void ValidatingPropertiesField::drawRect(CGRect dirtyRect)
{
    // With a width of 100, the bezel spans x from -2 to 102, 2 points past each side.
    const CGRect bezel = bounds().insetBy(-2, 0);
    if (selected) {
        const auto ringColor = valid ? AppKit::NSColor::named(ColorResources::highlightSystem()) : Styles::Control::invalidFocusRingColor();
        // If the ring colour cannot be found, nothing is drawn at all, not even the superclass
        // drawing.
        if (!ringColor)
            return;
        // While selected, the plain bezel is drawn even when the field is invalid; only the ring
        // colour shows invalidity.
        if (const auto image = LTImagesAK::textField())
            image->draw(bezel, 1.0, false);
        // The ring is filled with its own colour at 30% opacity, then stroked at full.
        drawFocusRing(*ringColor, ringColor->withAlphaComponent(0.3).get());
    } else if (const auto image = valid ? LTImagesAK::textField() : LTImagesAK::textFieldError()) {
        image->draw(bezel, 1.0, false);
    }
    // Drawn last, so anything the superclass draws lands over the bezel and ring.
    NSView::drawRect(dirtyRect);
}

} // namespace Lintel
