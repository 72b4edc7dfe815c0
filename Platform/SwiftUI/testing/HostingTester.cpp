/*
 * Drives a hosting view in tests. The constructor gives it a fixed frame and settles it; each
 * input method builds AppKit events at window coordinates with a fresh timestamp, sends them and
 * settles again, so the graph is updated and laid out before the next step. The queries walk the
 * node tree in preorder, and record draws the view into a recording context and returns the calls
 * made.
 */
#include "SwiftUI/testing/HostingTester.h"

#include "SwiftUI/detail/AccessibilityNode.h"
#include "SwiftUI/detail/ViewGraph.h"

#include "AppKit/NSGraphicsContext.h"
#include "CoreGraphics/TextBoundaries.h"
#include "Foundation/RunLoop.h"

namespace SwiftUI {

namespace {

using AppKit::NSEvent;
using AppKit::NSEventType;
using detail::Node;
using detail::NodeInfo;

void visit(const Node& node, const std::function<void(const Node&)>& visitor)
{
    // Each node is visited before its children.
    visitor(node);
    for (const std::unique_ptr<Node>& child : node.children())
        visit(*child, visitor);
}

} // namespace

HostingTester::HostingTester(View root, CGSize size)
    : hostingView(std::move(root))
    , size(size)
{
    hostingView.setFrame({{}, size});
    settle();
}

std::optional<FoundView> HostingTester::find(const std::function<bool(const Node&)>& matches, std::size_t nth) const
{
    std::optional<FoundView> found;
    if (const Node* root = hostingView.graph().root())
        visit(*root, [&](const Node& node) {
            // nth counts down on each match; with nth 1 the first match compares 1 and leaves 0,
            // the second compares 0 and is taken, and later nodes are passed over.
            if (!found && matches(node) && nth-- == 0)
                found = FoundView{&node, node.frameInHost(), node.info().text};
        });
    return found;
}

std::optional<FoundView> HostingTester::findText(std::string_view text, std::size_t nth) const
{
    return find([text](const Node& node) { return node.info().role == NodeInfo::Role::text && node.info().text == text; }, nth);
}

std::optional<FoundView> HostingTester::findImage(std::string_view namePrefix, std::size_t nth) const
{
    return find([namePrefix](const Node& node) {
        return node.info().role == NodeInfo::Role::image && node.info().text.starts_with(namePrefix);
    },
                nth);
}

std::optional<FoundView> HostingTester::findTextField(std::size_t nth) const
{
    return find([](const Node& node) { return node.info().role == NodeInfo::Role::textField; }, nth);
}

std::optional<FoundView> HostingTester::findButton(std::size_t nth) const
{
    return find(
        [](const Node& node) {
            const auto* marked = dynamic_cast<const detail::AccessibilityNode*>(&node);
            // A button is a node with the button role or an accessibility node marked with the
            // button trait.
            return node.info().role == NodeInfo::Role::button
                || (marked != nullptr && marked->traits().contains(AccessibilityTraits::isButton()));
        },
        nth);
}

std::vector<std::string> HostingTester::texts() const
{
    std::vector<std::string> result;
    if (const Node* root = hostingView.graph().root())
        visit(*root, [&](const Node& node) {
            if (node.info().role == NodeInfo::Role::text)
                result.push_back(node.info().text);
        });
    return result;
}

// Test points run from the top, window points from the bottom: in a view 400 high, y 10 becomes
// 390.
CGPoint HostingTester::window(CGPoint point) const { return {point.x, size.height - point.y}; }

void HostingTester::press(CGPoint point, AppKit::NSEventModifierFlags modifiers, int clickCount)
{
    pointer = point;
    // Kept so that moveTo and release send the same modifiers and click count as the press.
    held = modifiers;
    clicks = clickCount;
    hostingView.mouseDown(NSEvent::mouseEvent(NSEventType::leftMouseDown, window(point), held, nextTime(), clicks));
    settle();
}

void HostingTester::moveTo(CGPoint point)
{
    pointer = point;
    hostingView.mouseDragged(NSEvent::mouseEvent(NSEventType::leftMouseDragged, window(point), held, nextTime(), clicks));
    settle();
}

void HostingTester::release(CGPoint point)
{
    pointer = point;
    hostingView.mouseUp(NSEvent::mouseEvent(NSEventType::leftMouseUp, window(point), held, nextTime(), clicks));
    settle();
}

void HostingTester::click(CGPoint point, AppKit::NSEventModifierFlags modifiers)
{
    press(point, modifiers);
    release(point);
}

void HostingTester::doubleClick(const FoundView& view)
{
    press(view.center(), 0, 1);
    release(view.center());
    // The second press carries click count 2, the first 1.
    press(view.center(), 0, 2);
    release(view.center());
}

void HostingTester::drag(const FoundView& view, CGFloat dx, CGFloat dy, int steps)
{
    const CGPoint from = view.center();
    press(from);
    // With dx 30 over 3 steps the pointer moves to 10, 20 and 30; with no steps it goes straight
    // from press to release.
    for (int step = 1; step <= steps; ++step)
        moveTo({from.x + dx * step / steps, from.y + dy * step / steps});
    release({from.x + dx, from.y + dy});
}

void HostingTester::loseMouse()
{
    hostingView.cancelMouseTracking();
    settle();
}

void HostingTester::pressKey(const std::string& characters)
{
    hostingView.keyDown(NSEvent::keyEvent(NSEventType::keyDown, 0, nextTime(), characters, false));
    hostingView.keyUp(NSEvent::keyEvent(NSEventType::keyUp, 0, nextTime(), characters, false));
    settle();
}

void HostingTester::type(std::string_view text)
{
    // One key press per piece that characters splits the text into.
    for (const std::string_view character : CoreGraphics::characters(text))
        pressKey(std::string(character));
}

void HostingTester::loseFocus()
{
    hostingView.resignFirstResponder();
    settle();
}

void HostingTester::settle()
{
    // The main queue brings the hosting view up to date as things change; what that queues in
    // turn runs in the second round.
    Foundation::RunLoop::main().runFor(0);
    hostingView.layoutSubtreeIfNeeded();
    // The second round runs what the first round and layout have queued.
    Foundation::RunLoop::main().runFor(0);
}

std::vector<CoreGraphics::CGRecordedCall> HostingTester::record() const
{
    const auto recording = std::make_shared<CoreGraphics::CGRecordingContext>();
    // The drawing goes into a recording context made current between save and restore, so the
    // caller's context is back afterwards.
    AppKit::NSGraphicsContext::saveGraphicsState();
    AppKit::NSGraphicsContext::setCurrent(std::make_shared<AppKit::NSGraphicsContext>(recording, true));
    hostingView.draw();
    AppKit::NSGraphicsContext::restoreGraphicsState();
    return recording->calls();
}

} // namespace SwiftUI
