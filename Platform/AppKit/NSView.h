#pragma once

#include "AppKit/NSAppearance.h"
#include "AppKit/NSEdgeInsets.h"
#include "AppKit/NSLayoutConstraint.h"
#include "AppKit/NSResponder.h"
#include "AppKit/NSTrackingArea.h"

#include "CoreGraphics/CGRect.h"
#include "QuartzCore/CALayer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CoreGraphics {
class CGContext;
}

namespace AppKit {

class NSBitmapImageRep;
class NSCursor;
class NSGestureRecognizer;
class NSGraphicsContext;
class NSMenu;
class NSScrollView;
class NSWindow;

// An intrinsic size component a view does not have.
inline constexpr CoreGraphics::CGFloat NSViewNoIntrinsicMetric = -1;

// The direction the user interface reads in: left to right, or right to left (1).
enum class NSUserInterfaceLayoutDirection { leftToRight = 0, rightToLeft = 1 };

// Whether the platform draws a focus ring around a view that has the keyboard; this layer draws
// none itself and keeps the setting for the views that ask.
enum class NSFocusRingType { defaultType = 0, none = 1, exterior = 2 };

// Posted with the view as object when its frame or bounds change, while it posts them (it does
// when created).
inline const std::string NSViewFrameDidChangeNotification = "NSViewFrameDidChangeNotification";
inline const std::string NSViewBoundsDidChangeNotification = "NSViewBoundsDidChangeNotification";

// A rectangle of a window that shows something, inside its superview. Its frame is in the
// superview's space, whose origin is at the bottom left with y up unless the superview is
// flipped. Main thread.
class NSView : public NSResponder {
public:
    explicit NSView(CoreGraphics::CGRect frame = {});
    ~NSView() override;

    virtual CoreGraphics::CGRect frame() const { return viewFrame; }
    // Lays the subviews out again when the size changes.
    virtual void setFrame(CoreGraphics::CGRect frame);
    // The view's own space: the frame's size, with the origin at the point shown at the view's
    // bottom left (its top left when flipped); (0, 0) unless moved, as a clip view moves it to
    // scroll.
    CoreGraphics::CGRect bounds() const { return {boundsOrigin, frame().size}; }
    // Moves the space under the view, which then shows its content from that point; posted as a
    // bounds change.
    void setBoundsOrigin(CoreGraphics::CGPoint origin);
    virtual bool isFlipped() const { return false; }
    // Turns the bounds about their origin by the angle, adding to their rotation. Drawing and
    // hit testing ignore the rotation; the views that turn theirs turn them back at once.
    void rotate(CoreGraphics::CGFloat byDegrees);
    CoreGraphics::CGFloat boundsRotation() const { return rotation; }
    // A rectangle in this view's space, converted to its window's space (`to` null) or to the
    // space of another view of the same window.
    CoreGraphics::CGRect convert(CoreGraphics::CGRect rect, const NSView* to) const;
    // A point in another view's space (its window's when `fromView` is null), in this view's.
    CoreGraphics::CGPoint convertPoint(CoreGraphics::CGPoint point, const NSView* fromView) const;

    // The view's own subviews, back to front.
    void addSubview(std::shared_ptr<NSView> view);
    void removeFromSuperview();
    const std::vector<std::shared_ptr<NSView>>& subviews() const { return children; }
    NSView* superview() const { return parent; }
    // The window the view shows in, through its superviews; null when none.
    std::shared_ptr<NSWindow> window() const;
    // The nearest scroll view among the superviews; null when none.
    NSScrollView* enclosingScrollView() const;
    // Whether the view is this one or one of its subviews, at any depth.
    bool isDescendantOf(const NSView& view) const;

    // Hooks around moves, for subclasses; the base does nothing. The window hooks reach every
    // view of a moving subtree, the superview hooks only the view that moves.
    virtual void viewWillMoveToWindow(NSWindow* newWindow) { (void)newWindow; }
    virtual void viewDidMoveToWindow() {}
    virtual void viewWillMoveToSuperview(NSView* newSuperview) { (void)newSuperview; }
    virtual void viewDidMoveToSuperview() {}
    virtual void didAddSubview(NSView& subview) { (void)subview; }
    // Puts a view that a table keeps for reuse back to its first state before it is handed out
    // again; the base does nothing.
    virtual void prepareForReuse() {}
    // Called by the clip view the view is the document of, as the rectangle (in this view's
    // space) about to be shown changes: views that make their content as it comes into sight
    // (tables) make it here. The base does nothing.
    virtual void prepareContentInRect(CoreGraphics::CGRect rect) { (void)rect; }

    // The superview, or the window for a content view.
    std::shared_ptr<NSResponder> nextResponder() const override;
    // The deepest visible view under the point, which is in the superview's space (the window's
    // for a content view): this view or one of its subviews, front ones first; null when the
    // point is outside.
    virtual NSView* hitTest(CoreGraphics::CGPoint point);

    // Whether the view edits text typed at it while it has the keyboard: a window shown key puts
    // the keyboard in the first such view of its key view loop. The base answers false.
    virtual bool editsText() const { return false; }

    // Whether a click into a window that is not key should reach the view as well as making the
    // window key (`event` the click, null when asked in general); the base answers false.
    virtual bool acceptsFirstMouse(const NSEvent* event) const
    {
        (void)event;
        return false;
    }

    // The recognisers that watch the presses on the view and the views inside it, in the order
    // added; the view holds them.
    void addGestureRecognizer(std::shared_ptr<NSGestureRecognizer> recognizer);
    const std::vector<std::shared_ptr<NSGestureRecognizer>>& gestureRecognizers() const { return recognizers; }

    // The context menu for a right-click; none by default.
    virtual std::shared_ptr<NSMenu> menuForEvent(const NSEvent& event);
    // Pops up the context menu at the pointer when the view has one; else passes the click on.
    void rightMouseDown(const NSEvent& event) override;

    // Hidden views and their subviews neither draw nor take the mouse. Shown when created.
    bool isHidden() const { return hidden; }
    void setHidden(bool isHidden);
    // 0 (transparent) to 1, multiplying everything the view and its subviews draw: the opacity of
    // its layer. 1 when created.
    CoreGraphics::CGFloat alphaValue() const { return backing.opacity(); }
    virtual void setAlphaValue(CoreGraphics::CGFloat alphaValue);
    // The layer behind the view: every view has one, as in a window of the platform's current
    // releases.
    QuartzCore::CALayer& layer() { return backing; }
    const QuartzCore::CALayer& layer() const { return backing; }
    // Shown when the pointer rests on the view; none when created.
    const std::optional<std::string>& toolTip() const { return tip; }
    void setToolTip(std::optional<std::string> toolTip) { tip = std::move(toolTip); }

    // The regions that tell their owners as the pointer enters, leaves and moves in them; the
    // window finds them here while the view is shown.
    void addTrackingArea(std::shared_ptr<NSTrackingArea> area) { areas.push_back(std::move(area)); }
    void removeTrackingArea(const NSTrackingArea& area);
    const std::vector<std::shared_ptr<NSTrackingArea>>& trackingAreas() const { return areas; }
    // Asked when the view's size changes and when it comes into a window, for views that keep
    // their areas over their bounds; the base does nothing.
    virtual void updateTrackingAreas() {}

    // Rectangles (in the view's space) over which the pointer shows a cursor of their own. The
    // window asks its views for them afresh, through resetCursorRects, once they are invalid: when
    // a view comes into it, is resized, has its bounds moved or is named to
    // invalidateCursorRectsForView. The base adds none.
    virtual void resetCursorRects() {}
    void addCursorRect(CoreGraphics::CGRect rect, std::shared_ptr<NSCursor> cursor);
    void discardCursorRects() { cursorAreas.clear(); }
    struct CursorRect {
        CoreGraphics::CGRect rect;
        std::shared_ptr<NSCursor> cursor;
    };
    const std::vector<CursorRect>& cursorRects() const { return cursorAreas; }

    // Drawing. drawRect draws the view's own content into the current graphics context, in the
    // view's space, clipped to its bounds; the base draws nothing. Marking the view only records
    // that it must draw again: its window draws it with the rest at the next display.
    virtual void drawRect(CoreGraphics::CGRect dirtyRect) { (void)dirtyRect; }
    bool needsDisplay() const { return displayNeeded; }
    void setNeedsDisplay(bool needsDisplay);
    // Marks only the rectangle of the view's space: its window draws that part again.
    void setNeedsDisplayInRect(CoreGraphics::CGRect invalidRect);
    // Draws the view and its visible subviews into the context, whose user space starts with the
    // origin at the bottom left of the view's bounds and y up, as a bitmap context of the bounds'
    // size does; the view's alpha is not applied. Clears needsDisplay for all of them.
    void displayRectIgnoringOpacity(CoreGraphics::CGRect rect, const std::shared_ptr<NSGraphicsContext>& context);
    // A bitmap the size of the rectangle at the window's scale (1 outside a window), to cache the
    // view's display into; null for an empty rectangle.
    std::shared_ptr<NSBitmapImageRep> bitmapImageRepForCachingDisplayInRect(CoreGraphics::CGRect rect) const;
    // Draws the rectangle of the view into the bitmap, replacing its pixels.
    void cacheDisplayInRect(CoreGraphics::CGRect rect, NSBitmapImageRep& bitmap);

    // Sizing for layout: the size the content needs (NSViewNoIntrinsicMetric where it needs
    // none, the base's answer), the insets from the frame to the content's edges that alignment
    // uses, and the distances from the top and from the bottom to the text's baselines.
    virtual CoreGraphics::CGSize intrinsicContentSize() const { return {NSViewNoIntrinsicMetric, NSViewNoIntrinsicMetric}; }
    // The size that shows all of the view, which a window made for it takes: its frame's size,
    // unless the view works one out from its content.
    virtual CoreGraphics::CGSize fittingSize() const { return frame().size; }
    // The superview lays out again at its next layout pass.
    void invalidateIntrinsicContentSize();
    virtual NSEdgeInsets alignmentRectInsets() const { return {}; }
    virtual CoreGraphics::CGFloat firstBaselineOffsetFromTop() const { return 0; }
    virtual CoreGraphics::CGFloat lastBaselineOffsetFromBottom() const { return 0; }
    bool needsLayout() const { return layoutNeeded; }
    void setNeedsLayout(bool needsLayout) { layoutNeeded = needsLayout; }
    // Lays the view out if it or a view below it was marked.
    void layoutSubtreeIfNeeded();

    // The platform's own focus ring: while the view has the keyboard in the key window and its
    // ring type is not none, the platform draws a ring around what the focus ring view's
    // drawFocusRingMask draws (in that view's space, the current graphics context) within its
    // focusRingMaskBounds, just outside it. The base's bounds are empty and its mask draws
    // nothing: no ring.
    NSFocusRingType focusRingType() const { return ringType; }
    void setFocusRingType(NSFocusRingType type) { ringType = type; }
    virtual CoreGraphics::CGRect focusRingMaskBounds() const { return {}; }
    virtual void drawFocusRingMask() {}
    // The view the ring goes around while this one has the keyboard: the view itself.
    virtual const NSView& focusRingView() const { return *this; }

    // Whether the view tells observers of frame and bounds changes; true when created.
    bool postsFrameChangedNotifications() const { return postsFrameChanges; }
    void setPostsFrameChangedNotifications(bool posts) { postsFrameChanges = posts; }
    bool postsBoundsChangedNotifications() const { return postsBoundsChanges; }
    void setPostsBoundsChangedNotifications(bool posts) { postsBoundsChanges = posts; }

    // The look the view asks for; none when created, which takes its window's.
    const std::optional<NSAppearanceName>& appearance() const { return chosenAppearance; }
    void setAppearance(std::optional<NSAppearanceName> appearance) { chosenAppearance = std::move(appearance); }

    // Left to right when created.
    NSUserInterfaceLayoutDirection userInterfaceLayoutDirection() const { return layoutDirection; }
    void setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection direction) { layoutDirection = direction; }

    // The user-interface identifier, empty when none.
    const std::string& identifier() const { return userInterfaceIdentifier; }
    void setIdentifier(std::string identifier) { userInterfaceIdentifier = std::move(identifier); }
    // The view that takes the keyboard after this one when the user presses Tab; held weakly.
    // Setting it makes this view the other's previous key view.
    std::shared_ptr<NSView> nextKeyView() const { return nextKey.lock(); }
    void setNextKeyView(const std::shared_ptr<NSView>& view);
    // The view whose next key view this one is: it takes the keyboard at Shift-Tab; null when none.
    std::shared_ptr<NSView> previousKeyView() const { return previousKey.lock(); }

    // Off: the view's active constraints decide its frame, not the frame it is given.
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesMask; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates) { translatesMask = translates; }
    NSLayoutAnchor leadingAnchor() { return {*this, NSLayoutAttribute::leading}; }
    NSLayoutAnchor trailingAnchor() { return {*this, NSLayoutAttribute::trailing}; }
    NSLayoutAnchor topAnchor() { return {*this, NSLayoutAttribute::top}; }
    NSLayoutAnchor bottomAnchor() { return {*this, NSLayoutAttribute::bottom}; }
    NSLayoutAnchor centerYAnchor() { return {*this, NSLayoutAttribute::centerY}; }
    NSLayoutDimension widthAnchor() { return {*this, NSLayoutAttribute::width}; }
    NSLayoutDimension heightAnchor() { return {*this, NSLayoutAttribute::height}; }
    // The active constraints whose first item is this view.
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints() const { return ownConstraints; }
    void addConstraint(std::shared_ptr<NSLayoutConstraint> constraint);
    // How strongly the view keeps to its natural size along an orientation: against growing
    // (hugging) and against shrinking (compression resistance). 250 and 750 when created.
    NSLayoutPriority contentHuggingPriority(NSLayoutConstraintOrientation orientation) const;
    void setContentHuggingPriority(NSLayoutPriority priority, NSLayoutConstraintOrientation orientation);
    NSLayoutPriority contentCompressionResistancePriority(NSLayoutConstraintOrientation orientation) const;
    void setContentCompressionResistancePriority(NSLayoutPriority priority,
                                                 NSLayoutConstraintOrientation orientation);

    // Places each subview that its constraints place, then lets the subviews lay out theirs.
    // Views that place their subviews themselves do it here, after the base.
    virtual void layout();

protected:
    // True for a subview that this view draws itself, in its drawRect, rather than after it: how
    // a view keeps the order of content it interleaves with its subviews. The base draws every
    // subview after itself.
    virtual bool drawsSubviewItself(const NSView& subview) const
    {
        (void)subview;
        return false;
    }

private:
    friend class NSWindow;
    // The frame the constraints give the subview in this view's space.
    CoreGraphics::CGRect constrainedFrame(const NSView& subview) const;
    // Draws the part of the view and its subviews that lies in `dirty` into the CG context. Both
    // are in the view's frame space: origin at the frame's bottom left (top left when flipped),
    // before the bounds' origin shifts it.
    void drawHierarchy(const std::shared_ptr<CoreGraphics::CGContext>& context, CoreGraphics::CGRect dirty);
    // Whether the platform's focus ring shows around the view now.
    bool showsSystemFocusRing() const;
    // Where the view and its focus ring may show, in its own space.
    CoreGraphics::CGRect focusRingArea() const;
    void postNotification(const std::string& name);
    // Tells every view of the subtree, deepest last, that it moves to the window, or moved.
    void tellWillMoveToWindow(NSWindow* newWindow);
    void tellDidMoveToWindow();
    void giveUpKeyboard(NSWindow& window);
    // Tells the window, if any, that the view's cursor rects are out of date.
    void invalidateCursorRects();
    void detachFromSuperview();

    CoreGraphics::CGRect viewFrame;
    CoreGraphics::CGPoint boundsOrigin;
    std::vector<std::shared_ptr<NSView>> children;
    NSView* parent = nullptr;
    NSWindow* owningWindow = nullptr; // set on a window's content view only
    bool translatesMask = true;
    std::vector<std::shared_ptr<NSLayoutConstraint>> ownConstraints;
    CoreGraphics::CGFloat rotation = 0;
    std::optional<NSAppearanceName> chosenAppearance;
    std::string userInterfaceIdentifier;
    NSUserInterfaceLayoutDirection layoutDirection = NSUserInterfaceLayoutDirection::leftToRight;
    std::weak_ptr<NSView> nextKey;
    std::weak_ptr<NSView> previousKey;
    NSLayoutPriority hugging[2] = {250, 250};
    NSLayoutPriority compressionResistance[2] = {750, 750};
    bool hidden = false;
    QuartzCore::CALayer backing;
    std::optional<std::string> tip;
    std::vector<std::shared_ptr<NSTrackingArea>> areas;
    std::vector<CursorRect> cursorAreas;
    std::vector<std::shared_ptr<NSGestureRecognizer>> recognizers;
    bool displayNeeded = true;
    bool layoutNeeded = false;
    NSFocusRingType ringType = NSFocusRingType::defaultType;
    bool postsFrameChanges = true;
    bool postsBoundsChanges = true;
};

} // namespace AppKit
