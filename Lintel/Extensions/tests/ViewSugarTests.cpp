/*
 * Checks the view helpers: pinEdges builds inset constraints to a superview, snapshot and
 * snapshotImageView render a view and its subviews into a bitmap at the window's scale, and the
 * small helpers cover key-view loops, subview searches, first-responder tests, pixel size, factory
 * views and the xibless view and controller bases. Drawing tests place coloured Patch views in a
 * WindowTester window and read pixels back through a bitmap context.
 */
#include "Lintel/Extensions/ViewHierarchy.h"
#include "Lintel/Extensions/ViewLayout.h"
#include "Lintel/Extensions/ViewSnapshot.h"
#include "Lintel/Extensions/XiblessVC.h"
#include "Lintel/Extensions/XiblessView.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/WindowTester.h"
#include "CoreGraphics/CGBitmapContext.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

using AppKit::NSLayoutConstraintOrientation;
using AppKit::NSView;

// With a null superview, pinEdges must return before it turns off autoresizing translation.
TEST(PinEdges, withoutAViewMakesNoConstraintAndLeavesAutoresizingAlone)
{
    NSView view;
    pinEdges(view, nullptr, {1, 2, 3, 4});
    EXPECT_TRUE(view.constraints().empty());
    EXPECT_TRUE(view.translatesAutoresizingMaskIntoConstraints());
}

TEST(PinEdges, insetsEachEdgeInwardsSoTheSuperviewPlacesTheView)
{
    NSView superview(CGRect{{0, 0}, {200, 100}});
    const auto view = std::make_shared<NSView>();
    superview.addSubview(view);
    // The view's frame follows from the insets: x is left, 10, and the width is 200 - 10 - 20 =
    // 170. In the unflipped superview, y is bottom, 30, and the height is 100 - 5 - 30 = 65.
    pinEdges(*view, &superview, {.top = 5, .left = 10, .bottom = 30, .right = 20});
    EXPECT_FALSE(view->translatesAutoresizingMaskIntoConstraints());
    ASSERT_EQ(view->constraints().size(), 4u);
    // Constraints only move the frame once the superview lays out.
    superview.layout();
    EXPECT_EQ(view->frame(), (CGRect{{10, 30}, {170, 65}}));
}

// Fills a rectangle of its own space with a colour.
class Patch : public NSView {
public:
    // frame places the view in its superview, and patch is the rectangle filled in the view's own
    // coordinates.
    Patch(CGRect frame, CGRect patch, CoreGraphics::CGColor color) : NSView(frame), patch(patch), color(color) {}
    void drawRect(CGRect) override
    {
        AppKit::NSColor(color).setFill();
        // The fill goes through the current graphics context, so it lands wherever the snapshot or
        // window has made that context current.
        AppKit::NSGraphicsContext::current()->cgContext().fill(patch);
    }

private:
    CGRect patch;
    CoreGraphics::CGColor color;
};

// A 20 x 10 view over a green window: red in its top left quarter, a subview blue in its bottom
// right one, nothing elsewhere. Its snapshot holds just that, upright, at the window's scale.
TEST(Snapshot, holdsWhatTheViewAndItsSubviewsDrawInPixelsAtTheWindowsScale)
{
    using Pixel = CoreGraphics::CGBitmapContext::Pixel;
    // Green covers the whole window, so any green in the snapshot would mean the window behind
    // leaked in.
    const CoreGraphics::CGColor red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    for (const CGFloat scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        // The window's backing scale drives the pixel size of the snapshot, so each check runs at
        // 1 and at 2.
        AppKit::WindowTester tester({100, 80}, scale);
        tester.content().addSubview(std::make_shared<Patch>(CGRect{{0, 0}, {100, 80}}, CGRect{{0, 0}, {100, 80}}, green));
        // Coordinates are unflipped, so the red patch at 0, 5, sized 10 by 5, is the view's top
        // left quarter.
        const auto view = std::make_shared<Patch>(CGRect{{30, 40}, {20, 10}}, CGRect{{0, 5}, {10, 5}}, red);
        // The subview sits at 10, 0 in the view, its bottom right quarter, and fills itself blue.
        view->addSubview(std::make_shared<Patch>(CGRect{{10, 0}, {10, 5}}, CGRect{{0, 0}, {10, 5}}, blue));
        tester.content().addSubview(view);

        const auto image = snapshot(*view);
        ASSERT_TRUE(image);
        // size is in points and stays 20 by 10 at any scale, while the bitmap below carries the
        // pixels.
        EXPECT_EQ(image->size(), (CoreGraphics::CGSize{20, 10}));
        const auto pixels = image->cgImage(scale);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->width(), 20 * scale);
        EXPECT_EQ(pixels->height(), 10 * scale);
        CoreGraphics::CGBitmapContext readBack({20, 10}, scale);
        readBack.draw(*pixels, {{0, 0}, {20, 10}});
        // Point coordinates are scaled to pixel indices. The checks read y = 2 as the top, so
        // pixel rows count from the top.
        const auto at = [&](double x, double y) { return readBack.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale)); };
        EXPECT_EQ(at(2, 2), (Pixel{255, 0, 0, 255})) << "top left";
        EXPECT_EQ(at(18, 8), (Pixel{0, 0, 255, 255})) << "bottom right, the subview";
        // Zero alpha means the snapshot holds only the view's own drawing, with nothing from the
        // green content behind it.
        EXPECT_EQ(at(18, 2).alpha, 0) << "top right: nothing of the window behind";
        EXPECT_EQ(at(2, 8).alpha, 0) << "bottom left";
        // The edges of the quarters fall on whole pixels at either scale.
        EXPECT_EQ(at(9.5, 4.5), (Pixel{255, 0, 0, 255}));
        // At scale 2 this reads pixel 20, 10, the first pixel of the blue quarter. Point 9.5, 4.5
        // reads pixel 19, 9, the last red one.
        EXPECT_EQ(at(10, 5), (Pixel{0, 0, 255, 255}));

        const auto imageView = snapshotImageView(*view);
        ASSERT_TRUE(imageView);
        // The image view takes the view's frame so it can stand in the view's place.
        EXPECT_EQ(imageView->frame(), view->frame());
        ASSERT_TRUE(imageView->image());
        EXPECT_EQ(imageView->image()->size(), (CoreGraphics::CGSize{20, 10}));
    }
}

// A view scrolled up by 5 points (its bounds' origin at 0, 5): red drawn at its own 0, 5 to 10, 10,
// a subview blue at 10, 10 to 20, 15. Its snapshot shows what it shows: red at the bottom left,
// blue at the top right.
TEST(Snapshot, ofAScrolledViewHoldsWhatItsBoundsShow)
{
    using Pixel = CoreGraphics::CGBitmapContext::Pixel;
    const CoreGraphics::CGColor red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    for (const CGFloat scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        AppKit::WindowTester tester({100, 80}, scale);
        // The red patch spans y 5 to 10 in the view's bounds coordinates.
        const auto view = std::make_shared<Patch>(CGRect{{30, 40}, {20, 10}}, CGRect{{0, 5}, {10, 5}}, red);
        // In the scrolled bounds the subview spans y 10 to 15.
        view->addSubview(std::make_shared<Patch>(CGRect{{10, 10}, {10, 5}}, CGRect{{0, 0}, {10, 5}}, blue));
        // Bounds now start at y 5, so the visible range is 5 to 15: red falls in its lower half
        // and blue in its upper half.
        view->setBoundsOrigin({0, 5});
        tester.content().addSubview(view);

        const auto image = snapshot(*view);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), (CoreGraphics::CGSize{20, 10}));
        CoreGraphics::CGBitmapContext readBack({20, 10}, scale);
        // The bitmap is dereferenced without a check, which rests on the previous test showing
        // cgImage succeeds for a drawn view.
        readBack.draw(*image->cgImage(scale), {{0, 0}, {20, 10}});
        const auto at = [&](double x, double y) { return readBack.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale)); };
        EXPECT_EQ(at(2, 8), (Pixel{255, 0, 0, 255})) << "bottom left";
        EXPECT_EQ(at(18, 2), (Pixel{0, 0, 255, 255})) << "top right, the subview";
        EXPECT_EQ(at(2, 2).alpha, 0) << "top left";
        EXPECT_EQ(at(18, 8).alpha, 0) << "bottom right";
    }
}

TEST(Snapshot, ofAViewWithEmptyBoundsIsNothing)
{
    // A default view has a zero frame, so both snapshot helpers return an empty result.
    NSView view;
    EXPECT_FALSE(snapshot(view));
    EXPECT_FALSE(snapshotImageView(view));
}

TEST(ChainKeyViews, closesTheLoopFromTheLastViewToTheFirst)
{
    const auto a = std::make_shared<NSView>();
    const auto b = std::make_shared<NSView>();
    const auto c = std::make_shared<NSView>();
    // Each view's next key view is the one after it, and the last wraps to the first.
    chainKeyViews({a, b, c});
    EXPECT_EQ(a->nextKeyView(), b);
    EXPECT_EQ(b->nextKeyView(), c);
    EXPECT_EQ(c->nextKeyView(), a);

    chainKeyViews({a});
    EXPECT_EQ(a->nextKeyView(), a) << "a single view follows itself";
    // An empty list must be accepted without failing.
    chainKeyViews({});
}

TEST(Subviews, listsEveryMatchingDirectSubviewBeforeAnyDeeperMatch)
{
    NSView root;
    const auto first = makeView(CGRect{}, "match");
    const auto deep = makeView(CGRect{}, "match");
    const auto middle = makeView(CGRect{}, "other");
    const auto last = makeView(CGRect{}, "match");
    root.addSubview(first);
    root.addSubview(middle);
    root.addSubview(last);
    middle->addSubview(deep);
    const auto isMatch = [](const NSView& view) { return view.identifier() == "match"; };

    // The expected order shows the search goes breadth first: first and last, children of root,
    // come before deep, a grandchild found through middle.
    EXPECT_EQ(subviews(root, isMatch), (std::vector<std::shared_ptr<NSView>>{first, last, deep}));
    EXPECT_EQ(firstSubview(root, isMatch), first);
    EXPECT_EQ(firstSubview(root, [](const NSView&) { return false; }), nullptr);
    // deep matches isMatch itself, yet the result is null. The ancestor search therefore starts at
    // the superview, and neither middle nor root carries "match".
    EXPECT_EQ(firstAncestor(*deep, isMatch), nullptr);
    EXPECT_EQ(firstAncestor(*deep, [](const NSView& view) { return view.identifier() == "other"; }), middle.get());
    // The typed form finds no text field among the ancestors.
    EXPECT_EQ(firstAncestor<AppKit::NSTextField>(*deep), nullptr);

    removeAllSubviews(root);
    EXPECT_TRUE(root.subviews().empty());
    // Removing the subviews also detaches them, so middle no longer reports root as its superview.
    EXPECT_EQ(middle->superview(), nullptr);
}

TEST(IsFirstResponder, holdsForATextFieldWhileItsFieldEditorHasTheKeyboard)
{
    const auto window = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {400, 300}});
    window->setContentView(std::make_shared<NSView>());
    const auto field = AppKit::make<AppKit::NSTextField>(CGRect{{10, 10}, {100, 22}});
    const auto plain = std::make_shared<NSView>();
    window->contentView()->addSubview(field);
    window->contentView()->addSubview(plain);
    // Before any selection the window itself is the first responder, so the field does not count.
    EXPECT_FALSE(isFirstResponder(*field)) << "the window itself has the keyboard";
    EXPECT_FALSE(isFirstResponder(NSView())) << "no window";

    // Selecting the text hands the keyboard to the field's editor, and isFirstResponder still
    // credits the field.
    field->selectText();
    EXPECT_TRUE(isFirstResponder(*field));
    EXPECT_FALSE(isFirstResponder(*plain));

    window->makeFirstResponder(plain);
    EXPECT_TRUE(isFirstResponder(*plain));
    EXPECT_FALSE(isFirstResponder(*field));
}

TEST(OnePixel, isHalfAPointOnADoubleDensityScreenAndAPointOutsideAWindow)
{
    const auto window = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {400, 300}});
    window->setContentView(std::make_shared<NSView>());
    // A window with no screen of its own gives a one-point pixel.
    EXPECT_EQ(onePixel(*window->contentView()), 1);
    // The screen's last argument is its backing scale of 2, which halves the pixel to 0.5 points.
    window->setScreen(std::make_shared<AppKit::NSScreen>(CGRect{{0, 0}, {1000, 800}}, CGRect{{0, 0}, {1000, 800}}, 2));
    EXPECT_EQ(onePixel(*window->contentView()), 0.5);
    EXPECT_EQ(onePixel(NSView()), 1);
}

TEST(ViewFactories, makeSeparatorsSpacersAndConstraintPlacedViews)
{
    const auto line = separator();
    EXPECT_EQ(line->boxType(), AppKit::NSBoxType::separator);
    EXPECT_EQ(line->frame(), (CGRect{{0, 0}, {50, 1}}));

    // A spacer starts with a zero frame. Priority 50 on both axes lets layout stretch or squeeze
    // it before its neighbours.
    const auto gap = spacer();
    EXPECT_EQ(gap->frame(), CGRect{});
    for (const auto orientation : {NSLayoutConstraintOrientation::horizontal, NSLayoutConstraintOrientation::vertical}) {
        EXPECT_EQ(gap->contentHuggingPriority(orientation), 50);
        EXPECT_EQ(gap->contentCompressionResistancePriority(orientation), 50);
    }

    EXPECT_FALSE(autoLayout<AppKit::NSBox>()->translatesAutoresizingMaskIntoConstraints());
    const auto named = makeView<AppKit::NSBox>({{1, 2}, {3, 4}}, "box");
    EXPECT_EQ(named->frame(), (CGRect{{1, 2}, {3, 4}}));
    EXPECT_EQ(named->identifier(), "box");

    // Nudging the bounds must leave the rotation at zero.
    nudgeBounds(*named);
    EXPECT_EQ(named->boundsRotation(), 0);
}

class LabelledView : public XiblessView {
    // setUp is the hook make calls after building the view.
    void setUp() override { addSubview(std::make_shared<NSView>()); }
};

TEST(Xibless, viewsAreSetUpWhenMadeAndControllersMakeTheirViewOnFirstUse)
{
    // make turns off autoresizing translation, and the base setUp adds nothing.
    const auto plain = XiblessView::make();
    EXPECT_FALSE(plain->translatesAutoresizingMaskIntoConstraints());
    EXPECT_TRUE(plain->subviews().empty());
    const auto labelled = XiblessView::make<LabelledView>();
    EXPECT_EQ(labelled->subviews().size(), 1u);

    XiblessVC<AppKit::NSBox> controller;
    // The controller builds no view until one is asked for, so this check has to come before
    // typedView or view is called.
    EXPECT_FALSE(controller.isViewLoaded());
    // typedView and view refer to the same object, and asking for either loads it.
    EXPECT_EQ(&controller.typedView(), controller.view().get());
    EXPECT_TRUE(controller.isViewLoaded());
}

} // namespace
} // namespace Lintel
