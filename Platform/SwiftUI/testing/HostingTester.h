#pragma once

#include "SwiftUI/NSHostingView.h"
#include "SwiftUI/View.h"
#include "SwiftUI/detail/CustomViewNode.h"
#include "SwiftUI/detail/Node.h"

#include "AppKit/NSEvent.h"
#include "CoreGraphics/CGBitmapContext.h"
#include "CoreGraphics/CGRecordingContext.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SwiftUI {

// A view found in a laid-out hierarchy: where it shows, in the hosting view's space (points, origin
// top left, y down), and what it shows.
struct FoundView {
    const detail::Node* node;
    CGRect frame;
    std::string text; // a text's string, an image's name, a field's contents

    CGPoint center() const { return {frame.midX(), frame.midY()}; }
};

// Drives a view hierarchy in a hosting view without a display, as a person at the mouse and
// keyboard would: finds views by what they show, clicks, drags and types, and reads what is laid
// out and drawn. After each step the main queue runs and the hierarchy is brought up to date.
class HostingTester {
public:
    HostingTester(View root, CGSize size);

    NSHostingView& host() { return hostingView; }

    // Views in drawing order, back to front; the nth one that matches, or none.
    std::optional<FoundView> findText(std::string_view text, std::size_t nth = 0) const;
    std::optional<FoundView> findImage(std::string_view namePrefix, std::size_t nth = 0) const;
    std::optional<FoundView> findTextField(std::size_t nth = 0) const;
    // A button, or a view marked as one for assistive technologies.
    std::optional<FoundView> findButton(std::size_t nth = 0) const;
    template <class V>
    std::optional<FoundView> findView(std::size_t nth = 0) const
    {
        return find([](const detail::Node& node) { return dynamic_cast<const detail::CustomViewNode<V>*>(&node) != nullptr; }, nth);
    }
    std::optional<FoundView> find(const std::function<bool(const detail::Node&)>& matches, std::size_t nth = 0) const;
    // Every text's string, in drawing order.
    std::vector<std::string> texts() const;

    // A press and release at the point (or the view's centre), with the modifier keys held.
    void click(CGPoint point, AppKit::NSEventModifierFlags modifiers = 0);
    void click(const FoundView& view, AppKit::NSEventModifierFlags modifiers = 0) { click(view.center(), modifiers); }
    void doubleClick(const FoundView& view);
    void optionClick(const FoundView& view) { click(view, AppKit::NSEventModifierFlagOption); }
    // A press at the view's centre, a move by (dx, dy) points in `steps` equal steps, a release.
    void drag(const FoundView& view, CGFloat dx, CGFloat dy, int steps = 10);
    // The parts of a drag, for sequences that do not end in a release.
    void press(CGPoint point, AppKit::NSEventModifierFlags modifiers = 0, int clickCount = 1);
    void moveTo(CGPoint point);
    void release(CGPoint point);
    // The hosting view loses the mouse in the middle of a sequence.
    void loseMouse();

    // Each character as a key press and release, to the focused text field.
    void type(std::string_view text);
    void pressReturn() { pressKey("\r"); }
    void pressEscape() { pressKey("\x1b"); }
    void pressDelete() { pressKey("\x7f"); }
    // One key, a special one or what it types, with the modifier keys held.
    void pressKey(const std::string& characters, AppKit::NSEventModifierFlags modifiers = 0);
    void pressKey(AppKit::NSEventSpecialKey key, AppKit::NSEventModifierFlags modifiers = 0)
    {
        pressKey(AppKit::NSEvent::characters(key), modifiers);
    }
    // The hosting view stops being the first responder, so the focused field loses the focus.
    void loseFocus();

    // Runs the main queue until it is empty and brings the hierarchy up to date.
    void settle();
    // The drawing calls of the hierarchy as it is now, in the hosting view's space.
    std::vector<CoreGraphics::CGRecordedCall> record() const;
    bool writePNG(const std::string& path, CGFloat scale = 2) { return hostingView.writePNG(path, scale); }
    // The pixels of the hierarchy as it is drawn now, at `scale` pixels per point.
    std::shared_ptr<CoreGraphics::CGBitmapContext> bitmap(CGFloat scale = 2) { return hostingView.bitmap(scale); }

private:
    CGPoint window(CGPoint point) const;
    double nextTime() { return time += 0.05; }

    NSHostingView hostingView;
    CGSize size;
    CGPoint pointer;
    AppKit::NSEventModifierFlags held = 0;
    int clicks = 0;
    double time = 0;
};

} // namespace SwiftUI
