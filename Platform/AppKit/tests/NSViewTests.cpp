/*
 * Tests views, windows and view controllers. Layout constraints are checked in an unflipped space,
 * both after `layout()` and on resize, and bad constraint targets stop the program. The tests also
 * cover first-responder handoff when the current responder refuses, loading a controller's view on
 * first use, and stopping the program on view or control calls off the main thread.
 */
#include "AppKit/NSButton.h"
#include "AppKit/NSSearchField.h"
#include "AppKit/NSText.h"
#include "AppKit/NSView.h"
#include "AppKit/NSViewController.h"
#include "AppKit/NSWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <utility>

namespace AppKit {
namespace {

using CoreGraphics::CGRect;

TEST(NSView, placesASubviewByConstraintsToItsSuperviewMeasuringTopDownInAnUnflippedSpace)
{
    NSView superview(CGRect{{0, 0}, {200, 100}});
    auto subview = std::make_shared<NSView>();
    superview.addSubview(subview);
    // The constraints below are what set the subview's frame.
    subview->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({
        subview->leadingAnchor().constraint(superview.leadingAnchor(), 10),
        subview->trailingAnchor().constraint(superview.trailingAnchor(), -20),
        subview->topAnchor().constraint(superview.topAnchor(), 5),
        subview->bottomAnchor().constraint(superview.bottomAnchor(), -30),
    });
    superview.layout();
    // Width is 200 - 10 - 20 = 170 and height is 100 - 5 - 30 = 65; unflipped, y counts up from
    // the bottom, so the 30-point bottom gap becomes y 30.
    EXPECT_EQ(subview->frame(), (CGRect{{10, 30}, {170, 65}}));

    // Setting the frame lays out again without another `layout()` call: width 300 - 30 = 270 and
    // height 200 - 35 = 165.
    superview.setFrame({{0, 0}, {300, 200}});
    EXPECT_EQ(subview->frame(), (CGRect{{10, 30}, {270, 165}})) << "resizing lays out again";
}

// A view whose content needs a fixed size, as a label's does.
struct SizedView : NSView {
    // No intrinsic width, so only the height of 16 constrains the view.
    CoreGraphics::CGSize intrinsicContentSize() const override { return {NSViewNoIntrinsicMetric, 16}; }
};

TEST(NSView, placesSubviewsByConstantSizesCentreLinesSiblingsAndIntrinsicSizes)
{
    NSView superview(CGRect{{0, 0}, {200, 40}});
    auto icon = std::make_shared<NSView>();
    auto label = std::make_shared<SizedView>();
    superview.addSubview(icon);
    superview.addSubview(label);
    icon->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({
        icon->leadingAnchor().constraint(superview.leadingAnchor(), 3),
        icon->centerYAnchor().constraint(superview.centerYAnchor()),
        icon->widthAnchor().constraint(14),
        icon->heightAnchor().constraint(24),
        label->leadingAnchor().constraint(icon->trailingAnchor(), 8),
        label->trailingAnchor().constraint(superview.trailingAnchor(), -3),
        label->centerYAnchor().constraint(superview.centerYAnchor()),
    });
    superview.layout();
    // The icon is centred in 40 points of height: (40 - 24) / 2 = 8.
    EXPECT_EQ(icon->frame(), (CGRect{{3, 8}, {14, 24}}));
    // The label starts at 3 + 14 + 8 = 25, so its width is 200 - 3 - 25 = 172 and its y is (40 -
    // 16) / 2 = 12.
    EXPECT_EQ(label->frame(), (CGRect{{25, 12}, {172, 16}})) << "the open height is the intrinsic one";

    superview.setFrame({{0, 0}, {100, 60}});
    // At height 60 the icon's y is (60 - 24) / 2 = 18, and at width 100 the label's width becomes
    // 72.
    EXPECT_EQ(icon->frame(), (CGRect{{3, 18}, {14, 24}}));
    EXPECT_EQ(label->frame(), (CGRect{{25, 22}, {72, 16}}));
}

TEST(NSViewDeathTest, refusesAConstraintToAViewOutsideTheSuperviewOrToALaterSibling)
{
    NSView superview(CGRect{{0, 0}, {200, 40}});
    auto first = std::make_shared<NSView>();
    auto second = std::make_shared<NSView>();
    superview.addSubview(first);
    superview.addSubview(second);
    NSView stranger;
    // A view may be constrained only to its superview or to a sibling added before it; `stranger`
    // is in neither.
    EXPECT_DEATH(NSLayoutConstraint::activate({first->leadingAnchor().constraint(stranger.leadingAnchor())}), "sibling before it");
    // `second` was added after `first`, so it counts as a later sibling.
    EXPECT_DEATH(NSLayoutConstraint::activate({first->leadingAnchor().constraint(second->trailingAnchor())}), "sibling before it");
}

struct RefusingResponder : NSResponder {
    bool resignFirstResponder() override { return false; }
};

TEST(NSWindow, handsTheKeyboardOnlyWhenTheCurrentResponderLetsGo)
{
    const auto window = std::make_shared<NSWindow>(CGRect{{0, 0}, {300, 200}});
    // A new window is its own first responder.
    EXPECT_EQ(window->firstResponder(), window);

    const auto content = std::make_shared<NSView>();
    window->setContentView(content);
    EXPECT_EQ(content->frame(), (CGRect{{0, 0}, {300, 200}}));
    const auto child = std::make_shared<NSView>();
    content->addSubview(child);
    EXPECT_EQ(child->window(), window);

    const auto refusing = std::make_shared<RefusingResponder>();
    // The window lets go, so the refusing responder takes the keyboard; after that it refuses to
    // resign, so the child is turned down.
    EXPECT_TRUE(window->makeFirstResponder(refusing));
    EXPECT_FALSE(window->makeFirstResponder(child));
    EXPECT_EQ(window->firstResponder(), refusing);
}

TEST(NSViewController, loadsItsViewOnFirstUseAndThenSaysSo)
{
    struct Controller : NSViewController {
        // This records whether the view counted as loaded when `viewDidLoad` ran.
        void viewDidLoad() override { loadedWithView = isViewLoaded(); }
        bool loadedWithView = false;
    } controller;
    EXPECT_FALSE(controller.isViewLoaded());
    const auto view = controller.view();
    EXPECT_TRUE(controller.loadedWithView);
    // A second call returns the same view rather than loading another.
    EXPECT_EQ(controller.view(), view);
}

// Views, windows and controls belong to the main thread; made or changed on another, the program
// stops, citing the type.
TEST(NSViewDeathTest, stopsWhenMadeOrChangedOffTheMainThread)
{
    const auto view = std::make_shared<NSView>(CGRect{{0, 0}, {10, 10}});
    const auto button = make<NSButton>(CGRect{{0, 0}, {80, 24}});
    const auto searchField = make<NSSearchField>(CGRect{{0, 0}, {120, 24}});
    const auto text = std::make_shared<NSTextView>(CGRect{{0, 0}, {120, 24}});
    // Each entry pairs the file expected in the failure message with a call made on a new thread.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"AppKit/NSView", [] { std::make_shared<NSView>(); }},
        {"AppKit/NSView", [&view] { view->setFrame({{0, 0}, {20, 20}}); }},
        {"AppKit/NSWindow", [] { std::make_shared<NSWindow>(CGRect{{0, 0}, {10, 10}}, 0); }},
        {"AppKit/NSButton", [&button] { button->setTitle("Off"); }},
        {"AppKit/NSButton", [&button] { button->performClick(); }},
        {"AppKit/NSSearchField", [&searchField] { searchField->textDidChange({}); }},
        {"AppKit/NSText", [&text] { text->setString("typed"); }},
        {"AppKit/NSText", [&text] { text->keyDown(NSEvent::keyEvent(NSEventType::keyDown, 0, 0, "a", false)); }},
        {"AppKit/NSText", [&text] { text->paste(); }},
    };
    for (const auto& [file, call] : calls) {
        SCOPED_TRACE(file);
        // Each call runs on a fresh thread. The failure message must match in full: the type's
        // file, then any line number.
        EXPECT_DEATH(std::thread(call).join(),
                     std::string("^Fatal error: called off the main thread: file ") + file + ", line [0-9]+\n");
    }
}

} // namespace
} // namespace AppKit
