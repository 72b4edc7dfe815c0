#pragma once

#include "AppKit/NSAppearance.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSModalResponse.h"
#include "AppKit/NSResponder.h"
#include "AppKit/NSScreen.h"
#include "AppKit/NSText.h"
#include "AppKit/NSView.h"
#include "AppKit/NSViewController.h"
#include "AppKit/NSWindowDelegate.h"
#include "AppKit/detail/PressRecognition.h"

#include "Combine/KeyValueObservingPublisher.h"
#include "CoreGraphics/CGRect.h"
#include "Foundation/NSKeyValueObserving.h"
#include "QuartzCore/CAKeyframeAnimation.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AppKit {

// Posted with the window as object as it becomes, or stops being, the window that takes key events.
inline const std::string NSWindowDidBecomeKeyNotification = "NSWindowDidBecomeKeyNotification";
inline const std::string NSWindowDidResignKeyNotification = "NSWindowDidResignKeyNotification";
// Posted with the window as object as its occlusion state changes.
inline const std::string NSWindowDidChangeOcclusionStateNotification = "NSWindowDidChangeOcclusionStateNotification";

// How a window's keyboard is moving from view to view: to a view chosen directly (a click, a call),
// or along the key view loop forwards or backwards (Tab, Shift-Tab, a window shown key).
enum class NSSelectionDirection { directSelection, selectingNext, selectingPrevious };

// Whether a window can be seen: the one flag of its occlusion state.
using NSWindowOcclusionState = unsigned;
inline constexpr NSWindowOcclusionState NSWindowOcclusionStateVisible = 1u << 1;

class NSAnimation;
class NSEvent;
class NSGraphicsContext;

// The bits of a window's style mask.
namespace NSWindowStyleMask {
inline constexpr unsigned borderless = 0;
inline constexpr unsigned titled = 1u << 0;
inline constexpr unsigned closable = 1u << 1;
inline constexpr unsigned miniaturizable = 1u << 2;
inline constexpr unsigned resizable = 1u << 3;
// The content view fills the whole frame, title bar included.
inline constexpr unsigned fullSizeContentView = 1u << 15;
} // namespace NSWindowStyleMask

// Where a window stands among the others: higher levels show in front of lower ones.
enum class NSWindowLevel { normal, floating, popUpMenu };

class NSCursor;
class NSWindow;
class NSTrackingArea;

// Sets a window's properties through its animations: a property with an animation under its
// name runs along it before it takes the value.
class NSWindowAnimator {
public:
    explicit NSWindowAnimator(NSWindow& window) : window(window) {}

    // Under "frameOrigin" the origin runs along the keyframe path's points (a closed subpath back
    // to its start), straight from one to the next, the points evenly spaced over the animation's
    // duration, frame by frame on the main run loop; then it takes `origin`. Without an
    // animation it takes `origin` at once. A new animation of the origin stops the one running.
    void setFrameOrigin(CoreGraphics::CGPoint origin);

private:
    NSWindow& window;
};

// A window: its content view fills its content area, and one responder of it takes the
// keyboard. Its frame is in screen space (origin bottom left, y up); its own space has its origin
// at the frame's bottom left. A titled window's title bar is 28 points high. Held by shared
// pointer. Main thread.
class NSWindow : public NSResponder {
public:
    explicit NSWindow(CoreGraphics::CGRect contentRect, unsigned styleMask = NSWindowStyleMask::borderless);
    // A window on screen leaves the screen with its last owner.
    ~NSWindow() override;

    // A titled, closable, miniaturisable and resizable window of the receiving class `Window`,
    // whose content is the controller's view at the controller's preferred content size, or
    // without one at the view's fitting size, rounded up to whole points. The window keeps the
    // controller.
    template <class Window = NSWindow>
    static std::shared_ptr<Window> windowWithContentViewController(std::shared_ptr<NSViewController> controller)
    {
        const std::shared_ptr<NSView>& view = controller->view();
        const CoreGraphics::CGSize preferred = controller->preferredContentSize();
        const CoreGraphics::CGSize wanted = preferred.width > 0 && preferred.height > 0 ? preferred : view->fittingSize();
        // On whole points, so that the content covers whole pixels.
        const CoreGraphics::CGSize size{std::ceil(wanted.width), std::ceil(wanted.height)};
        auto window = std::make_shared<Window>(
            CoreGraphics::CGRect{{}, size}, NSWindowStyleMask::titled | NSWindowStyleMask::closable |
                                                NSWindowStyleMask::miniaturizable | NSWindowStyleMask::resizable);
        window->setContentViewController(std::move(controller));
        return window;
    }

    const std::shared_ptr<NSView>& contentView() const { return content; }
    // The view fills the window's content area from now on.
    void setContentView(std::shared_ptr<NSView> view);
    const std::shared_ptr<NSViewController>& contentViewController() const { return controller; }
    // The controller's view becomes the content view.
    void setContentViewController(std::shared_ptr<NSViewController> viewController);

    unsigned styleMask() const { return style; }
    CoreGraphics::CGRect frame() const { return windowFrame; }
    // The content view follows the frame's size.
    virtual void setFrame(CoreGraphics::CGRect frame, bool display);
    virtual void setFrameOrigin(CoreGraphics::CGPoint origin);
    // The frame's part under the title bar, less the bar where the content fills the frame; in
    // the window's own space.
    CoreGraphics::CGRect contentLayoutRect() const;
    CoreGraphics::CGRect contentRect(CoreGraphics::CGRect forFrameRect) const;
    CoreGraphics::CGRect frameRect(CoreGraphics::CGRect forContentRect) const;
    // From the window's own space to screen space.
    CoreGraphics::CGRect convertToScreen(CoreGraphics::CGRect rect) const;

    // The screen the window is on; null for a window on none.
    const std::shared_ptr<NSScreen>& screen() const { return onScreen; }
    void setScreen(std::shared_ptr<NSScreen> screen) { onScreen = std::move(screen); }
    // Device pixels per point: the screen's, 1 on none.
    CoreGraphics::CGFloat backingScaleFactor() const { return onScreen ? onScreen->backingScaleFactor() : 1; }

    // Animations by the property they drive, for animator().
    const std::map<std::string, std::shared_ptr<QuartzCore::CAKeyframeAnimation>>& animations() const { return animationTable; }
    void setAnimations(std::map<std::string, std::shared_ptr<QuartzCore::CAKeyframeAnimation>> animations)
    {
        animationTable = std::move(animations);
    }
    NSWindowAnimator animator() { return NSWindowAnimator(*this); }

    // The responder that has the keyboard: the window itself at first.
    std::shared_ptr<NSResponder> firstResponder() const;
    // Asks the current first responder to give the keyboard up and the responder (the window when
    // null) to take it; false, and no change, when either refuses. The responder is first
    // responder while it is asked, so one that hands the keyboard on (a text field to its field
    // editor) may do so from becomeFirstResponder.
    bool makeFirstResponder(const std::shared_ptr<NSResponder>& responder);
    // Publishes the first responder (the window when none) as it changes, observed with the
    // options (initial and new).
    std::shared_ptr<Combine::Publisher<std::shared_ptr<NSResponder>, Combine::Never>> publisherForFirstResponder(
        Foundation::NSKeyValueObservingOptions options);
    // The window's one field editor, a text view made on first use.
    const std::shared_ptr<NSText>& fieldEditor();
    // Gives the keyboard to the next view of the key view loop after (or before) the view that
    // takes it: shown, in this window, and accepting first responder. Nothing when none does.
    // The loop runs along the views' next key views; while the window recalculates it, or none of
    // its views names a next one, it runs through the shown views by their places: top to bottom,
    // and left to right along a row.
    void selectKeyViewFollowingView(NSView& view);
    void selectKeyViewPrecedingView(NSView& view);
    // How the keyboard is moving while a view is asked to take it: a view that holds several
    // places for it (a hosting view's text fields) picks the first or the last as it arrives
    // along the loop. Direct selection at any other time.
    NSSelectionDirection keyViewSelectionDirection() const { return selectionDirection; }
    // Off when created.
    bool autorecalculatesKeyViewLoop() const { return recalculatesKeyViewLoop; }
    void setAutorecalculatesKeyViewLoop(bool recalculates) { recalculatesKeyViewLoop = recalculates; }

    // Routes an event of this window (locations in its space): a mouse-down goes to the deepest
    // view under it, which first takes the keyboard if it accepts it (a click on a view that does
    // not ends text editing); its drags and mouse-up go to the same view. Keys go to the first
    // responder, and on along the responder chain; the window itself takes Tab and Shift-Tab
    // through the key view loop, and Escape and Control-period as cancelOperation. The window
    // becomes key at a click; the click that makes it key reaches the view only when the view, or
    // one it lies in, accepts the first mouse. While a sheet of it shows, the sheet takes its
    // clicks and keys (see beginSheet).
    // The event is the application's current event meanwhile. Main thread.
    virtual void sendEvent(const NSEvent& event);
    void keyDown(const NSEvent& event) override;

    // Whether a view was marked for display since the window last drew. Marking the window marks
    // all its content; unmarking it forgets what the views marked. Only the display clears the
    // marks of a window it shows; drawing another window clears them.
    bool viewsNeedDisplay() const { return displayPending; }
    void setViewsNeedDisplay(bool needed);
    // What the views of the window and of its child windows marked, in the window's space: the
    // part to draw again; null when nothing is marked.
    CoreGraphics::CGRect dirtyRect() const;
    // Marks the rectangle of the window's space for display.
    void invalidate(CoreGraphics::CGRect rect);
    // Lays out what is marked in the content and in the child windows' content.
    void layoutIfNeeded();
    // Lays out what is marked, then draws the content view into the context, which starts with
    // the origin at the content's bottom left and y up.
    void displayContent(const std::shared_ptr<NSGraphicsContext>& context);
    // Draws the content as displayContent does, and over it the child windows' content where
    // they lie; with an area (in the window's space), only what lies in it, clipped to it.
    void displayContentAndChildWindows(const std::shared_ptr<NSGraphicsContext>& context);
    void displayContentAndChildWindows(const std::shared_ptr<NSGraphicsContext>& context, CoreGraphics::CGRect area);
    // Draws the content and the child windows into a PNG file at the scale; false when it cannot
    // be written.
    bool writePNG(const std::string& path, CoreGraphics::CGFloat scale);
    // Titled windows can; borderless ones cannot.
    virtual bool canBecomeKeyWindow() const { return (style & NSWindowStyleMask::titled) != 0; }
    // Windows that can become key and belong to no other window can; alerts and panels cannot.
    virtual bool canBecomeMainWindow() const { return canBecomeKeyWindow() && !transientParent(); }

    // Shown in its title bar; empty when created.
    const std::string& title() const { return windowTitle; }
    void setTitle(std::string title);
    // What shows on screen where the content draws nothing: the platform's light window
    // background when created.
    const std::shared_ptr<NSColor>& backgroundColor() const { return background; }
    void setBackgroundColor(std::shared_ptr<NSColor> color);
    // The smallest size the user can make the content by resizing; none when created.
    CoreGraphics::CGSize contentMinSize() const { return minimumContentSize; }
    void setContentMinSize(CoreGraphics::CGSize size);
    NSWindowLevel level() const { return windowLevel; }
    void setLevel(NSWindowLevel level) { windowLevel = level; }
    // Held weakly.
    std::shared_ptr<NSWindowDelegate> delegate() const { return windowDelegate.lock(); }
    void setDelegate(const std::shared_ptr<NSWindowDelegate>& delegate) { windowDelegate = delegate; }

    // Shown windows are on screen once the application has a display (see NSApplication), and
    // stay logical windows without one; a window with a screen is shown within its visible area.
    bool isVisible() const { return visible; }
    void orderFront();
    // Orders the window front and makes it key once it has the keyboard: at once, or on a display
    // where it cannot take the keyboard now (minimised, say), when the window manager has shown
    // it again and handed it the keyboard. A window whose views have not had the keyboard yet puts
    // it in the first view of its key view loop that edits text, if one does, so that typing
    // goes there.
    void makeKeyAndOrderFront();
    // Hides the window; the key window gives up being key.
    void orderOut();
    // Visible while the window is shown and the window system does not hide it (minimised, or on
    // another desktop).
    NSWindowOcclusionState occlusionState() const;
    // The display's word on whether the window system hides the window; a window that shows
    // anew is not hidden.
    void setHiddenOnScreen(bool hidden);
    // Tells the delegate and hides the window.
    void close();
    // As the close button does: closes the window unless the delegate refuses.
    void performClose();
    // The desktop asks to close the window (a window manager's close button, Alt+F4, a taskbar's
    // Close), whatever the window's style: a sheet ends through the window it is a sheet of (its
    // completion handler runs); a window with a close button closes as performClose does; any
    // other (an alert, a panel) ends as Escape ends it, through cancelOperation.
    virtual void closeRequested();
    // Puts the window at the middle of its screen (the main screen when it has none), a little
    // above the middle as the platform does, within the screen's visible area; nothing without a
    // screen. What is centred is what shows: the content with what the display draws around it (a
    // window manager's title bar and borders; nothing on a bare server), or without a display the
    // content with its own title bar. A window that belongs to a shown one (an alert, a panel) has
    // its content put over the middle of that window's content instead, as window managers place
    // dialogs.
    void center();
    // The frame moved as little as it takes to lie within the screen's visible area: one wider
    // than the area starts at its left edge, one taller at its top. Unchanged without a screen.
    // Ordering a window front places it so.
    CoreGraphics::CGRect constrainFrameRect(CoreGraphics::CGRect frame, const NSScreen* screen) const;

    // Escape or Command-period (Control-period here) that no responder took; the base does nothing.
    virtual void cancelOperation() {}
    // Attaches the sheet to this window, one sheet at a time: it shows with its content's top
    // under this window's title bar, centred across it, stays in front of it and takes the
    // keyboard, which stays with it while it is attached: keys and clicks this window gets go to
    // the sheet.
    void beginSheet(const std::shared_ptr<NSWindow>& sheet, std::function<void(NSModalResponse)> completionHandler = {});
    // When the sheet is this window's: detaches it, takes it off screen, gives the keyboard back
    // to this window, then calls the sheet's completion handler with NSModalResponseStop.
    void endSheet(NSWindow& sheet);
    const std::shared_ptr<NSWindow>& attachedSheet() const { return sheet; }
    // The window this one is a sheet of; null when none.
    std::shared_ptr<NSWindow> sheetParent() const { return parentOfSheet.lock(); }
    // The look chosen for this window; none takes the application's.
    const std::optional<NSAppearanceName>& appearance() const { return chosenAppearance; }
    void setAppearance(std::optional<NSAppearanceName> appearance) { chosenAppearance = std::move(appearance); }
    // Whether the application stays alive while this window runs modally; true when created.
    bool preventsApplicationTerminationWhenModal() const { return preventsTermination; }
    void setPreventsApplicationTerminationWhenModal(bool prevents) { preventsTermination = prevents; }

    // Windows shown over this one and moving with it (popovers), front ones last.
    const std::vector<std::shared_ptr<NSWindow>>& childWindows() const { return children; }
    void addChildWindow(const std::shared_ptr<NSWindow>& child);
    void removeChildWindow(NSWindow& child);
    std::shared_ptr<NSWindow> parentWindow() const { return parentOfChild.lock(); }
    // The window this one belongs to on screen (an alert's or a panel's), which it stays in front
    // of; null when none. Held weakly; set before the window shows.
    std::shared_ptr<NSWindow> transientParent() const { return transientOwner.lock(); }
    void setTransientParent(const std::shared_ptr<NSWindow>& window) { transientOwner = window; }

    // The cursor rects the views gave are out of date: the window asks its views for them again
    // before the pointer next moves over it.
    void invalidateCursorRectsForView(NSView& view);

    // Whether the display shows the window, on its own or inside its parent.
    bool isOnDisplay() const;

    // Whether the application's key events go to this window.
    bool isKeyWindow() const;
    virtual void makeKey();

    // Whether the first responder is being changed: views leaving the window meanwhile leave
    // the change to it.
    bool isChangingFirstResponder() const { return changingResponder > 0; }

private:
    friend class NSWindowAnimator;

    CoreGraphics::CGFloat titleBarThickness() const;
    // Sends entered, exited and moved events to the tracking areas' owners for the pointer at the
    // point, and shows the cursor of the cursor rect there; a point of none has left the window.
    void trackPointer(const NSEvent& event, std::optional<CoreGraphics::CGPoint> location);
    // Whether the click into the window that is not yet key reaches the view under it.
    static bool acceptsFirstMouse(const NSView& hit, const NSEvent& event);
    // A press, drag or release of the left button, to the view that took the press.
    static void deliverLeftMouse(NSView& view, const NSEvent& event);
    void setResponder(const std::shared_ptr<NSResponder>& responder);
    // Marks where the responder's focus ring shows or showed, when it is a view of this window.
    void markFocusRing(const NSResponder* responder);
    // The views after `from` in the key view loop, in the direction, up to `from` itself; with no
    // view to start from, the whole loop.
    std::vector<std::shared_ptr<NSView>> keyViewLoop(NSView* from, bool forward) const;
    // Gives the keyboard to the first view of the loop that takes it (and edits text, when
    // `textOnly`).
    void selectKeyView(NSView* from, bool forward, bool textOnly = false);
    // Draws the part of the content in `area` (the window's space).
    void displayContent(const std::shared_ptr<NSGraphicsContext>& context, CoreGraphics::CGRect area);
    // Where the child window lies in this window's space.
    CoreGraphics::CGRect childArea(const NSWindow& child) const;

    unsigned style;
    CoreGraphics::CGRect windowFrame;
    std::shared_ptr<NSView> content;
    std::shared_ptr<NSViewController> controller;
    std::shared_ptr<NSScreen> onScreen;
    std::map<std::string, std::shared_ptr<QuartzCore::CAKeyframeAnimation>> animationTable;
    std::shared_ptr<NSAnimation> originAnimation; // the animator's, while it runs
    std::weak_ptr<NSResponder> keyboardResponder; // expired: the window
    std::shared_ptr<NSText> editor;
    std::shared_ptr<NSWindow> sheet;
    std::function<void(NSModalResponse)> sheetCompletion;
    std::weak_ptr<NSWindow> parentOfSheet;
    // Posts the change of occlusion state when the state is no longer `before`.
    void noteOcclusionState(NSWindowOcclusionState before);

    bool visible = false;
    bool hiddenOnScreen = false;
    bool preventsTermination = true;
    std::optional<NSAppearanceName> chosenAppearance;
    std::shared_ptr<Combine::PassthroughSubject<std::shared_ptr<NSResponder>, Combine::Never>> firstResponderChanges =
        std::make_shared<Combine::PassthroughSubject<std::shared_ptr<NSResponder>, Combine::Never>>();
    int changingResponder = 0;
    NSSelectionDirection selectionDirection = NSSelectionDirection::directSelection;
    bool recalculatesKeyViewLoop = false;
    std::vector<std::shared_ptr<NSWindow>> children;
    std::weak_ptr<NSWindow> parentOfChild;
    std::weak_ptr<NSWindow> transientOwner;
    std::weak_ptr<NSView> mouseTarget;
    bool displayPending = true;
    CoreGraphics::CGRect marked = CoreGraphics::CGRect::infinite();
    std::string windowTitle;
    std::shared_ptr<NSColor> background = std::make_shared<NSColor>(0.925, 0.925, 0.925, 1);
    CoreGraphics::CGSize minimumContentSize;
    NSWindowLevel windowLevel = NSWindowLevel::normal;
    std::weak_ptr<NSWindowDelegate> windowDelegate;
    std::vector<std::weak_ptr<NSTrackingArea>> pointerInside;
    std::weak_ptr<NSCursor> cursorShownByRect;
    bool cursorRectsValid = false;
    detail::PressRecognition pressRecognition;
};

} // namespace AppKit
