/*
 * Lays out, measures and draws a button cell. The image position decides how image and title share
 * the cell's rect, and measuring adds a 4-point gap between them plus a border margin. The
 * highlight and state masks set by setButtonType decide whether the bezel looks pressed and
 * whether the alternate image shows. drawingFraction scales the alpha of bezel, image and title.
 * The focus-ring mask is the bezel shape when the cell is bordered or bezeled, and otherwise the
 * drawn image plus a rounded rect behind the title.
 */
#include "AppKit/NSButtonCell.h"

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"

#include <algorithm>
#include <cmath>

namespace AppKit {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

namespace {

// Between an image and the title beside it.
constexpr CGFloat imageTitleGap = 4;
// Around a bordered cell's content, in its size.
constexpr CGFloat borderWidth = 8;
// Added on each side: bordered content of 40 × 16 measures 56 × 22.
constexpr CGFloat borderHeight = 3;
// Only the rounded bezel style uses this radius; other styles draw square corners.
constexpr CGFloat roundedBezelRadius = 4;

// Left and leading are treated alike, and so are right and trailing, below.
bool isLeading(NSCellImagePosition position)
{
    return position == NSCellImagePosition::imageLeft || position == NSCellImagePosition::imageLeading;
}

bool isTrailing(NSCellImagePosition position)
{
    return position == NSCellImagePosition::imageRight || position == NSCellImagePosition::imageTrailing;
}

// The size scaled to fit the rectangle's, keeping its proportions.
CGSize fitted(CGSize size, CGSize into)
{
    // A zero or negative size is returned unchanged, which avoids dividing by zero. Example: 100 ×
    // 50 fitted into 40 × 40 gives a factor of min(0.4, 0.8) = 0.4, so 40 × 20.
    if (size.width <= 0 || size.height <= 0)
        return size;
    const CGFloat factor = std::min(into.width / size.width, into.height / size.height);
    return {size.width * factor, size.height * factor};
}

CGRect centred(CGSize size, CGRect in)
{
    // A size larger than `in` gives an origin outside it, centred on the same midpoint.
    return {{in.midX() - size.width / 2, in.midY() - size.height / 2}, size};
}

} // namespace

// A text cell starts bordered, with its title stored in the cell.
void NSButtonCell::initTextCell(const std::string& string)
{
    NSActionCell::initTextCell(string);
    buttonTitle = string;
    setBordered(true);
}

// An image cell has an empty text, shows only the image, and starts bordered.
void NSButtonCell::initImageCell(std::shared_ptr<NSImage> image)
{
    NSActionCell::initTextCell("");
    buttonImage = std::move(image);
    position = NSCellImagePosition::imageOnly;
    setBordered(true);
}

NSAttributedString NSButtonCell::attributedTitle() const
{
    auto paragraph = std::make_shared<NSParagraphStyle>(NSParagraphStyle{NSTextAlignment::center, NSLineBreakMode::byTruncatingTail, false});
    const auto textColor = NSColor::controlTextColor();
    // The shown alpha is the text colour's alpha times drawingFraction: an opaque colour at
    // fraction 0.5 draws at 0.5. Without a set font, the system font at 13 is used.
    const auto shownColor = textColor->withAlphaComponent(textColor->cgColor().components()[3] * drawingFraction());
    return {title(), {font() ? font() : NSFont::systemFont(13), shownColor, paragraph}};
}

void NSButtonCell::setButtonType(NSButtonType type)
{
    // Each type pairs a highlight mask (how a press looks) with a state mask (how On looks).
    // Momentary types show nothing for On; switch and radio swap contents both while highlighted
    // and while On. A type not listed leaves the masks as they were.
    switch (type) {
    case NSButtonType::momentaryLight:
        highlightMask = NSChangeBackgroundCellMask;
        stateMask = NSNoCellMask;
        break;
    case NSButtonType::pushOnPushOff:
        highlightMask = NSPushInCellMask | NSChangeGrayCellMask;
        stateMask = NSChangeBackgroundCellMask;
        break;
    case NSButtonType::toggle:
        highlightMask = NSPushInCellMask | NSContentsCellMask;
        stateMask = NSContentsCellMask;
        break;
    case NSButtonType::switchButton:
    case NSButtonType::radio:
        highlightMask = NSContentsCellMask;
        stateMask = NSContentsCellMask;
        break;
    case NSButtonType::momentaryChange:
        highlightMask = NSContentsCellMask;
        stateMask = NSNoCellMask;
        break;
    case NSButtonType::onOff:
        highlightMask = NSChangeBackgroundCellMask;
        stateMask = NSChangeBackgroundCellMask;
        break;
    case NSButtonType::momentaryPushIn:
        highlightMask = NSPushInCellMask | NSChangeGrayCellMask;
        stateMask = NSNoCellMask;
        break;
    }
}

NSControlStateValue NSButtonCell::nextState() const
{
    // Only two states take turns: any value other than On becomes On.
    return state() == NSControlStateValueOn ? NSControlStateValueOff : NSControlStateValueOn;
}

CGSize NSButtonCell::imageSize() const
{
    const auto image = this->image();
    return image ? image->size() : CGSize{};
}

// No inset: the cell's content uses the whole bounds.
CGRect NSButtonCell::drawingRectForBounds(CGRect rect) const { return rect; }

// Example: area 100 × 30 at the origin with a 16 × 16 image on the left gives an origin of (0, 30
// / 2 - 8) = (0, 7). Above and below pick minY or maxY by flippedness, so above is at the top
// either way. Overlapping and image-only positions centre the image.
CGRect NSButtonCell::imageRectForBounds(CGRect rect) const
{
    const CGRect area = drawingRectForBounds(rect);
    const CGSize size = imageSize();
    if (position == NSCellImagePosition::noImage)
        return CGRect::zero();
    const bool flipped = controlView() && controlView()->isFlipped();
    switch (position) {
    case NSCellImagePosition::imageLeft:
    case NSCellImagePosition::imageLeading:
        return {{area.minX(), area.midY() - size.height / 2}, size};
    case NSCellImagePosition::imageRight:
    case NSCellImagePosition::imageTrailing:
        return {{area.maxX() - size.width, area.midY() - size.height / 2}, size};
    case NSCellImagePosition::imageAbove:
        return {{area.midX() - size.width / 2, flipped ? area.minY() : area.maxY() - size.height}, size};
    case NSCellImagePosition::imageBelow:
        return {{area.midX() - size.width / 2, flipped ? area.maxY() - size.height : area.minY()}, size};
    default:
        return centred(size, area);
    }
}

// Leading example: a 16-point image in a 100-wide area gives a title starting 20 points in and 80
// wide. Trailing keeps the same width from the origin. Widths and heights never go below 0.
CGRect NSButtonCell::titleRectForBounds(CGRect rect) const
{
    const CGRect area = drawingRectForBounds(rect);
    const CGSize size = imageSize();
    if (position == NSCellImagePosition::imageOnly)
        return CGRect::zero();
    const CGFloat besideX = size.width > 0 ? size.width + imageTitleGap : 0;
    const CGFloat besideY = size.height > 0 ? size.height + imageTitleGap : 0;
    const bool flipped = controlView() && controlView()->isFlipped();
    // True when the image takes the minY side: above in a flipped view, or below in an unflipped
    // one. The title then starts past the image band.
    const bool imageAtMinY = (position == NSCellImagePosition::imageAbove) == flipped;
    if (isLeading(position))
        return {{area.minX() + besideX, area.minY()}, {std::max<CGFloat>(0, area.width() - besideX), area.height()}};
    if (isTrailing(position))
        return {area.origin, {std::max<CGFloat>(0, area.width() - besideX), area.height()}};
    if (position == NSCellImagePosition::imageAbove || position == NSCellImagePosition::imageBelow)
        return {{area.minX(), imageAtMinY ? area.minY() + besideY : area.minY()}, {area.width(), std::max<CGFloat>(0, area.height() - besideY)}};
    return area;
}

// Example: a leading 16 × 16 image with a title of 40.3 × 15.2 gives 60.3 × 16, rounded up to 61 ×
// 16, then 77 × 22 when bordered. The 4-point gap is added only when both the image and the title
// have width. The bounds argument is ignored.
CGSize NSButtonCell::cellSizeForBounds(CGRect) const
{
    const CGSize image = position == NSCellImagePosition::noImage ? CGSize{} : imageSize();
    const CGSize title = position == NSCellImagePosition::imageOnly || this->title().empty() ? CGSize{} : attributedTitle().size();
    const bool sideBySide = isLeading(position) || isTrailing(position);
    const bool stacked = position == NSCellImagePosition::imageAbove || position == NSCellImagePosition::imageBelow;
    const bool both = image.width > 0 && title.width > 0;
    CGSize size;
    if (sideBySide) {
        size = {image.width + title.width + (both ? imageTitleGap : 0), std::max(image.height, title.height)};
    } else if (stacked) {
        size = {std::max(image.width, title.width), image.height + title.height + (both ? imageTitleGap : 0)};
    } else {
        size = {std::max(image.width, title.width), std::max(image.height, title.height)};
    }
    size = {std::ceil(size.width), std::ceil(size.height)};
    if (isBordered())
        size = {size.width + 2 * borderWidth, size.height + 2 * borderHeight};
    return size;
}

void NSButtonCell::drawWithFrame(CGRect frame, NSView& view)
{
    // The bezel is drawn only for bordered or bezeled cells, and always before the interior, so
    // the content lies on top.
    if (isBordered() || isBezeled())
        drawBezelWithFrame(frame, view);
    drawInteriorWithFrame(frame, view);
}

void NSButtonCell::drawBezelWithFrame(CGRect frame, NSView&)
{
    if (!NSGraphicsContext::current())
        return;
    // Pressed means highlighted under a push-in, gray or background highlight mask, or On under a
    // gray or background state mask. Pressed gives the darker 0.16 gray instead of 0.3.
    const bool pressed = (isHighlighted() && (highlightMask & (NSPushInCellMask | NSChangeGrayCellMask | NSChangeBackgroundCellMask)) != 0) ||
                         (state() == NSControlStateValueOn && (stateMask & (NSChangeGrayCellMask | NSChangeBackgroundCellMask)) != 0);
    // The half-point inset keeps the path's default 1-point stroke inside the frame.
    const auto body = NSBezierPath::bezierPathWithRoundedRect(frame.insetBy(0.5, 0.5), bezelRadius(), bezelRadius());
    const CGFloat fraction = drawingFraction();
    NSColor(pressed ? 0.16 : 0.3, pressed ? 0.16 : 0.3, pressed ? 0.16 : 0.3, fraction).setFill();
    body->fill();
    NSColor(0.05, 0.05, 0.05, fraction).setStroke();
    body->stroke();
}

CGFloat NSButtonCell::bezelRadius() const { return bezel == NSBezelStyle::rounded ? roundedBezelRadius : 0; }

std::shared_ptr<NSImage> NSButtonCell::shownImage() const
{
    // The alternate image shows when On under a contents state mask, or when highlighted under a
    // contents highlight mask. It is used only if one is set; otherwise the main image, which may
    // be null, is shown.
    const bool showsAlternate = (state() == NSControlStateValueOn && (stateMask & NSContentsCellMask) != 0) ||
                                (isHighlighted() && (highlightMask & NSContentsCellMask) != 0);
    const auto alternateImage = this->alternateImage();
    return showsAlternate && alternateImage ? alternateImage : image();
}

void NSButtonCell::drawInteriorWithFrame(CGRect frame, NSView& view)
{
    if (position != NSCellImagePosition::noImage)
        drawImage(shownImage(), imageRectForBounds(frame), view);
    if (position != NSCellImagePosition::imageOnly && !title().empty())
        drawTitle(attributedTitle(), titleRectForBounds(frame), view);
}

CGRect NSButtonCell::imageDestination(const NSImage& image, CGRect frame) const
{
    const CGSize natural = image.size();
    // Axes-independent stretches to the frame; up-or-down always fits. Proportionally-down shrinks
    // only what is too big: 64 × 64 into 32 × 32 becomes 32 × 32, while 16 × 16 stays 16 × 16 and
    // is centred. Any other scaling draws the natural size, centred.
    switch (scaling) {
    case NSImageScaling::axesIndependently:
        return frame;
    case NSImageScaling::proportionallyUpOrDown:
        return centred(fitted(natural, frame.size), frame);
    case NSImageScaling::proportionallyDown:
        return centred(natural.width > frame.width() || natural.height > frame.height() ? fitted(natural, frame.size) : natural, frame);
    default:
        return centred(natural, frame);
    }
}

void NSButtonCell::drawImage(const std::shared_ptr<NSImage>& image, CGRect frame, NSView&)
{
    // A missing image or an empty rect (such as an image-only cell's title rect) draws nothing.
    if (!image || frame.isEmpty())
        return;
    image->draw(imageDestination(*image, frame), drawingFraction(), *NSColor::controlTextColor());
}

CGRect NSButtonCell::focusRingMaskBoundsForFrame(CGRect frame, NSView&) const
{
    // A bordered or bezeled cell rings its whole frame. Otherwise the result is the union of the
    // fitted image rect and the title rect, or an empty rect when neither is shown.
    if (isBordered() || isBezeled())
        return frame;
    CGRect bounds;
    if (const auto image = shownImage(); image && position != NSCellImagePosition::noImage)
        bounds = imageDestination(*image, imageRectForBounds(frame));
    if (position != NSCellImagePosition::imageOnly && !title().empty())
        bounds = bounds.isEmpty() ? titleRectForBounds(frame) : bounds.unionWith(titleRectForBounds(frame));
    return bounds;
}

void NSButtonCell::drawFocusRingMaskWithFrame(CGRect frame, NSView& view)
{
    // These shapes match focusRingMaskBoundsForFrame: the whole bezel, or the image drawn as
    // itself plus a 2-point rounded rect under the title.
    if (isBordered() || isBezeled()) {
        NSColor::black()->setFill();
        NSBezierPath::bezierPathWithRoundedRect(frame, bezelRadius(), bezelRadius())->fill();
        return;
    }
    if (const auto image = shownImage(); image && position != NSCellImagePosition::noImage)
        image->draw(imageDestination(*image, imageRectForBounds(frame)));
    if (position != NSCellImagePosition::imageOnly && !title().empty()) {
        NSColor::black()->setFill();
        NSBezierPath::bezierPathWithRoundedRect(titleRectForBounds(frame), 2, 2)->fill();
    }
    (void)view;
}

CGRect NSButtonCell::drawTitle(const NSAttributedString& title, CGRect frame, NSView&)
{
    const CGFloat height = title.size().height;
    const CGRect line{{frame.minX(), frame.midY() - height / 2}, {frame.width(), height}};
    title.drawInRect(line);
    return line;
}

} // namespace AppKit
