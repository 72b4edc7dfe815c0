#pragma once

#include "AppKit/NSCell.h"

#include <memory>
#include <string>

namespace AppKit {

class NSImage;

// What a button changes to show that it is pressed (highlightsBy) or on (showsStateBy): bits.
using NSCellStyleMask = unsigned long;
inline constexpr NSCellStyleMask NSNoCellMask = 0;
// The alternate image replaces the image.
inline constexpr NSCellStyleMask NSContentsCellMask = 1;
// The bezel is drawn pressed in.
inline constexpr NSCellStyleMask NSPushInCellMask = 2;
// The bezel is drawn darker.
inline constexpr NSCellStyleMask NSChangeGrayCellMask = 4;
// The bezel is drawn in the highlight colour.
inline constexpr NSCellStyleMask NSChangeBackgroundCellMask = 8;

// The kinds of button; setButtonType sets both masks from the kind (see NSButtonCell).
enum class NSButtonType : long {
    momentaryLight = 0,
    pushOnPushOff = 1,
    toggle = 2,
    switchButton = 3,
    radio = 4,
    momentaryChange = 5,
    onOff = 6,
    momentaryPushIn = 7,
};

// The shape of a bordered button's bezel.
enum class NSBezelStyle : long { rounded = 1, regularSquare = 2, shadowlessSquare = 6 };

// Where a button's image goes beside its title.
enum class NSCellImagePosition : long {
    noImage = 0,
    imageOnly = 1,
    imageLeft = 2,
    imageRight = 3,
    imageBelow = 4,
    imageAbove = 5,
    imageOverlaps = 6,
    imageLeading = 7,
    imageTrailing = 8,
};

// How an image fits the rectangle it is given.
enum class NSImageScaling : long {
    proportionallyDown = 0,
    axesIndependently = 1,
    none = 2,
    proportionallyUpOrDown = 3,
};

// The cell of a button: a title and an image laid out by the image position, on a bezel when
// bordered, with what pressing and the on state change set by the two masks. Frames are in the
// control view's space. Main thread.
//
// The layer's own decisions, where the platform leaves them open:
// - a new cell is a bordered, rounded momentary push-in button (highlightsBy push-in and gray,
//   showsStateBy none) with its image on the left, scaled proportionally down;
// - setButtonType sets both masks: push on/push off (push-in|gray, background), toggle
//   (push-in|contents, contents), switch and radio (contents, contents), momentary change
//   (contents, none), on/off (background, background), momentary light (background, none),
//   momentary push-in (push-in|gray, none);
// - the drawing rectangle is the bounds; an image takes its own size on its side, 4 points from
//   the title, which takes the rest at full height; image only centres the image;
// - the cell size is the title's and the image's, plus 8 points each side and 3 above and below
//   when bordered;
// - the interior asks drawImage for the image (the alternate one while contents show the state
//   or the press) whenever the position is not noImage, with null when there is none, so a cell
//   that draws a picture of its own needs none set.
class NSButtonCell : public NSActionCell {
public:
    // A cell showing the title, or the image alone.
    void initTextCell(const std::string& string) override;
    virtual void initImageCell(std::shared_ptr<NSImage> image);

    virtual std::string title() const { return buttonTitle; }
    virtual void setTitle(std::string title) { buttonTitle = std::move(title); }
    // The title as drawn: the cell's font (the 13-point system font when none), centred,
    // truncated at the tail, in the control text colour (at half strength when disabled).
    NSAttributedString attributedTitle() const;

    // Null when none.
    virtual std::shared_ptr<NSImage> image() const { return buttonImage; }
    virtual void setImage(std::shared_ptr<NSImage> image) { buttonImage = std::move(image); }
    // Shown in place of the image where the masks say; null when none.
    virtual std::shared_ptr<NSImage> alternateImage() const { return alternate; }
    virtual void setAlternateImage(std::shared_ptr<NSImage> image) { alternate = std::move(image); }
    NSCellImagePosition imagePosition() const { return position; }
    void setImagePosition(NSCellImagePosition imagePosition) { position = imagePosition; }
    NSImageScaling imageScaling() const { return scaling; }
    void setImageScaling(NSImageScaling imageScaling) { scaling = imageScaling; }

    NSBezelStyle bezelStyle() const { return bezel; }
    void setBezelStyle(NSBezelStyle style) { bezel = style; }
    NSCellStyleMask highlightsBy() const { return highlightMask; }
    void setHighlightsBy(NSCellStyleMask mask) { highlightMask = mask; }
    NSCellStyleMask showsStateBy() const { return stateMask; }
    void setShowsStateBy(NSCellStyleMask mask) { stateMask = mask; }
    // Sets highlightsBy and showsStateBy for the kind (see above).
    void setButtonType(NSButtonType type);

    // The state a click leaves: off after on, on after off or mixed.
    virtual NSControlStateValue nextState() const;
    void setNextState() { setState(nextState()); }

    CoreGraphics::CGRect drawingRectForBounds(CoreGraphics::CGRect rect) const override;
    CoreGraphics::CGRect titleRectForBounds(CoreGraphics::CGRect rect) const override;
    virtual CoreGraphics::CGRect imageRectForBounds(CoreGraphics::CGRect rect) const;
    CoreGraphics::CGSize cellSizeForBounds(CoreGraphics::CGRect rect) const override;
    // The platform's focus ring goes around the bezel when bordered, else around the image shown
    // and the title's rectangle.
    CoreGraphics::CGRect focusRingMaskBoundsForFrame(CoreGraphics::CGRect frame, NSView& view) const override;
    void drawFocusRingMaskWithFrame(CoreGraphics::CGRect frame, NSView& view) override;

    // The bezel when bordered or bezeled, then the interior.
    void drawWithFrame(CoreGraphics::CGRect frame, NSView& view) override;
    // A rounded (or square) body, darker while the masks show the press or the state.
    virtual void drawBezelWithFrame(CoreGraphics::CGRect frame, NSView& view);
    // The image in its rectangle, then the title in its own unless the image is shown alone.
    void drawInteriorWithFrame(CoreGraphics::CGRect frame, NSView& view) override;
    // The image placed in the frame by the scaling, upright, tinted in the control text colour
    // when it is a template, at half strength when disabled; nothing for null.
    virtual void drawImage(const std::shared_ptr<NSImage>& image, CoreGraphics::CGRect frame, NSView& view);
    // The title's line centred vertically in the frame; returns the rectangle drawn in.
    virtual CoreGraphics::CGRect drawTitle(const NSAttributedString& title, CoreGraphics::CGRect frame, NSView& view);

private:
    // The image the masks show now: the alternate while it stands for the state or the press.
    std::shared_ptr<NSImage> shownImage() const;
    // Where the image goes in its rectangle, by the scaling.
    CoreGraphics::CGRect imageDestination(const NSImage& image, CoreGraphics::CGRect frame) const;
    CoreGraphics::CGFloat bezelRadius() const;
    CoreGraphics::CGSize imageSize() const;
    // Disabled, the bezel, the image and the plain title all draw at half strength.
    CoreGraphics::CGFloat drawingFraction() const { return isEnabled() ? 1 : 0.5; }

    std::string buttonTitle;
    std::shared_ptr<NSImage> buttonImage;
    std::shared_ptr<NSImage> alternate;
    NSCellImagePosition position = NSCellImagePosition::imageLeft;
    NSImageScaling scaling = NSImageScaling::proportionallyDown;
    NSBezelStyle bezel = NSBezelStyle::rounded;
    NSCellStyleMask highlightMask = NSPushInCellMask | NSChangeGrayCellMask;
    NSCellStyleMask stateMask = NSNoCellMask;
};

// Makes a button cell in two phases: constructs it, then runs its image initialiser.
template <class Cell>
std::shared_ptr<Cell> makeImageCell(std::shared_ptr<NSImage> image)
{
    auto cell = std::make_shared<Cell>();
    cell->initImageCell(std::move(image));
    return cell;
}

} // namespace AppKit
