/*
 * Checks how AppKit views and view controllers, wrapped as representables, are placed, drawn and
 * told of their lifecycle inside a hosting view. Each representable stores the object it makes in
 * a shared slot, so the test can reach that object after the host has built it. The recording
 * controller logs its appearance calls and counts its updates.
 */
#include "CoreGraphics/testing/FixedTextMetrics.h"
#include "SwiftUI/NSHostingView.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/ZStack.h"
#include "SwiftUI/testing/HostingTester.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSViewController.h"
#include "AppKit/NSWindow.h"

#include <gtest/gtest.h>

namespace SwiftUI {
namespace {

using CoreGraphics::CGRecordedCall;

// Fills its bounds in blue.
class BlueView : public AppKit::NSView {
public:
    using NSView::NSView;
    // Fills the whole bounds, so a recorded fill's box, mapped through its transform, shows where
    // the view lies in the host.
    void drawRect(CGRect) override
    {
        AppKit::NSGraphicsContext::current()->cgContext().setFillColor(CoreGraphics::CGColor(0, 0, 1, 1));
        AppKit::NSGraphicsContext::current()->cgContext().fill(bounds());
    }
};

class RecordingController : public AppKit::NSViewController {
public:
    void viewWillAppear() override { events.push_back("will appear"); }
    void viewDidAppear() override { events.push_back("did appear"); }
    void viewDidDisappear() override { events.push_back("did disappear"); }
    std::vector<std::string> events;
    // Raised by the representable's update, not by the controller itself.
    int updates = 0;
};

struct RepresentedController {
    using NSViewControllerType = RecordingController;
    std::shared_ptr<RecordingController> makeNSViewController(NSViewControllerRepresentableContext&) const
    {
        auto controller = std::make_shared<RecordingController>();
        controller->setView(std::make_shared<BlueView>(CGRect{{0, 0}, {300, 300}}));
        *made = controller;
        return controller;
    }
    void updateNSViewController(RecordingController& controller, NSViewControllerRepresentableContext&) const
    {
        ++controller.updates;
    }
    // The representable is copied into the view tree, but every copy shares this slot, so the
    // test's own value sees what was made.
    std::shared_ptr<std::shared_ptr<RecordingController>> made = std::make_shared<std::shared_ptr<RecordingController>>();
};

// A blue view 40 by 18 inside its alignment insets, as a control whose bezel's shadow lies outside.
class InsetBlueView : public BlueView {
public:
    using BlueView::BlueView;
    CGSize intrinsicContentSize() const override { return {40, 18}; }
    // Top 2, left 3, bottom 4, right 5: the frame is the 40 by 18 alignment rect grown by these,
    // giving 48 by 24.
    AppKit::NSEdgeInsets alignmentRectInsets() const override { return {2, 3, 4, 5}; }
};

struct RepresentedInsetView {
    using NSViewType = InsetBlueView;
    struct Coordinator {};
    std::shared_ptr<Coordinator> makeCoordinator() const { return std::make_shared<Coordinator>(); }
    std::shared_ptr<InsetBlueView> makeNSView(NSViewRepresentableContext<RepresentedInsetView>&) const
    {
        auto view = std::make_shared<InsetBlueView>();
        // Hugs at 750 both ways; the test expects the view to keep 40 by 18 rather than grow into
        // the 120 by 100 offered.
        view->setContentHuggingPriority(750, AppKit::NSLayoutConstraintOrientation::horizontal);
        view->setContentHuggingPriority(750, AppKit::NSLayoutConstraintOrientation::vertical);
        *made = view;
        return view;
    }
    void updateNSView(InsetBlueView&, NSViewRepresentableContext<RepresentedInsetView>&) const {}
    std::shared_ptr<std::shared_ptr<InsetBlueView>> made = std::make_shared<std::shared_ptr<InsetBlueView>>();
};

} // namespace

TEST(RepresentedViews, aViewsAlignmentRectTakesItsPlaceAndTheViewReachesOutByItsInsets)
{
    const RepresentedInsetView represented;
    HostingTester tester(View(represented), {120, 100});
    const auto& view = *represented.made;
    ASSERT_NE(view, nullptr);
    // Centred at 40 by 18: from (40, 41) in the host's space, which runs down.
    EXPECT_EQ(view->frame(), (CGRect{{37, 39}, {48, 24}}));
    std::vector<CGRect> fills;
    for (const CGRecordedCall& call : tester.record())
        if (call.kind == CGRecordedCall::Kind::fill)
            fills.push_back(call.path.boundingBox().applying(call.ctm));
    // Only the blue view's own fill is recorded, and it covers the view's whole frame.
    EXPECT_EQ(fills, (std::vector<CGRect>{{{37, 39}, {48, 24}}})) << "drawn where it lies";
}

TEST(RepresentedViews, aControllersViewFillsItsPlaceAndDrawsBehindWhatStandsInFrontOfIt)
{
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    const RepresentedController represented;
    HostingTester tester(ZStack({View(represented).frame(std::nullopt, 80), Text("Title")}), {120, 100});
    const auto& controller = *represented.made;
    ASSERT_NE(controller, nullptr);
    EXPECT_GE(controller->updates, 1);
    // The width comes from the host's 120, the height from the 80 frame around the representable.
    EXPECT_EQ(controller->view()->frame().size, (CGSize{120, 80}));

    // The host draws the represented view in the hierarchy's order: first the fill, then the text.
    std::vector<CGRecordedCall::Kind> kinds;
    for (const CGRecordedCall& call : tester.record())
        if (call.kind == CGRecordedCall::Kind::fill || call.kind == CGRecordedCall::Kind::text)
            kinds.push_back(call.kind);
    EXPECT_EQ(kinds, (std::vector{CGRecordedCall::Kind::fill, CGRecordedCall::Kind::text}));
}

TEST(RepresentedViews, aControllerIsToldOfItsAppearanceAsTheHostEntersAndLeavesAWindow)
{
    const RepresentedController represented;
    const auto host = std::make_shared<NSHostingView>(View(represented));
    host->setFrame({{0, 0}, {100, 100}});
    // Laying out outside a window makes the controller but sends no appearance calls.
    host->layoutSubtreeIfNeeded();
    const auto& controller = *represented.made;
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->events.empty()) << "not in a window yet";

    const auto window = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {100, 100}});
    window->setContentView(host);
    // Entering a window sends both calls, in this order; leaving sends only the last.
    EXPECT_EQ(controller->events, (std::vector<std::string>{"will appear", "did appear"}));
    window->setContentView(std::make_shared<AppKit::NSView>());
    EXPECT_EQ(controller->events, (std::vector<std::string>{"will appear", "did appear", "did disappear"}));
}

} // namespace SwiftUI
