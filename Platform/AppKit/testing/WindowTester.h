#pragma once

#include "AppKit/NSEvent.h"
#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"

#include "CoreGraphics/CGRecordingContext.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace AppKit {

// A flipped view to put other views in, as the programs' content views are.
class FlippedView : public NSView {
public:
    using NSView::NSView;
    bool isFlipped() const override { return true; }
};

// Drives a window without a display, as a person at the mouse and keyboard would: every press,
// drag and key goes through the window's event routing. Points are in the space of the view
// they are given for. After each event the main run loop runs what is due.
class WindowTester {
public:
    // A key window of the content size whose content view is flipped, at `scale` pixels per point.
    explicit WindowTester(CoreGraphics::CGSize size, CoreGraphics::CGFloat scale = 1);

    NSWindow& window() { return *testWindow; }
    const std::shared_ptr<NSWindow>& sharedWindow() const { return testWindow; }
    NSView& content() { return *testWindow->contentView(); }

    // A press and release at the point of the view (its centre), with the modifier keys held and
    // the click count of a quick succession.
    void click(const NSView& view, CoreGraphics::CGPoint point, NSEventModifierFlags modifiers = 0, int clickCount = 1);
    void click(const NSView& view, NSEventModifierFlags modifiers = 0);
    // A press at `from`, drags to `to` in a few steps, and a release there; the press is the last
    // of `clickCount` clicks in quick succession.
    void drag(const NSView& view, CoreGraphics::CGPoint from, CoreGraphics::CGPoint to, int clickCount = 1);
    // The pointer moves to the point of the view, no button held.
    void moveTo(const NSView& view, CoreGraphics::CGPoint point);
    // The pointer leaves the window.
    void leaveWindow();
    // A turn of the wheel over the point of the view: by points when precise, else by lines;
    // positive deltas move the content down and right, unless the user inverted them.
    void scrollWheel(const NSView& view, CoreGraphics::CGPoint point, CoreGraphics::CGFloat deltaX, CoreGraphics::CGFloat deltaY,
                     bool precise = false, bool isDirectionInvertedFromDevice = false);
    // Each character (a base with its marks, a flag, a joined emoji) as one key-down event, the
    // way a presenter hands on typed text.
    void type(std::string_view text);
    void press(NSEventSpecialKey key, NSEventModifierFlags modifiers = 0);
    // A key with its characters, such as "a" with Control held, or "\x1b" for Escape.
    void press(const std::string& characters, NSEventModifierFlags modifiers = 0);

    // Runs the main queue until it is empty.
    void settle();
    // The drawing calls of the window's content as it is now, at the window's scale.
    std::vector<CoreGraphics::CGRecordedCall> record();
    bool writePNG(const std::string& path) { return testWindow->writePNG(path, scale); }

private:
    CoreGraphics::CGPoint inWindow(const NSView& view, CoreGraphics::CGPoint point) const;
    void send(const NSEvent& event);
    double nextTime() { return time += 0.05; }

    std::shared_ptr<NSWindow> testWindow;
    CoreGraphics::CGFloat scale;
    double time = 0;
};

} // namespace AppKit
