/*
 * Tests that focus rings are drawn, and rubbed out again, by redrawing only what the window
 * marked. They also test that Tab and Shift-Tab walk the key view loop by its links or by place,
 * that tabbing into a text field or showing a window key starts editing in a field, and that a
 * first click on an inactive window reaches only a view that accepts it. The ring tests draw the
 * whole window once into a bitmap. After each change of first responder they redraw only the
 * window's dirtyRect onto that same bitmap, grown out to whole pixels. They then compare it with a
 * fresh full drawing. Every ring test runs at scale 1 and at scale 2.
 */
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSSlider.h"
#include "AppKit/NSTableView.h"
#include "AppKit/NSText.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/WindowTester.h"

#include "CoreGraphics/CGBitmapContext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGBitmapContext;
using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

// A view that takes the keyboard and shows a ring along its edge while it has it.
class RingedView final : public NSView {
public:
    using NSView::NSView;

    bool acceptsFirstResponder() const override { return true; }
    // Fills the view grey. While the view is its window's first responder, it also paints a
    // 3-point blue band along its edge: blue over all of bounds, then grey again inset by 3. A
    // view with no window never draws a ring.
    void drawRect(CGRect) override
    {
        auto& context = NSGraphicsContext::current()->cgContext();
        context.setFillColor({0.5, 0.5, 0.5, 1});
        context.fill(bounds());
        const auto shown = window();
        if (!shown || shown->firstResponder().get() != this)
            return;
        context.setFillColor({0, 0, 1, 1});
        context.fill(bounds());
        context.setFillColor({0.5, 0.5, 0.5, 1});
        context.fill(bounds().insetBy(3, 3));
    }
};

// Compares the two bitmaps byte for byte over a's rows; both come from the same draw lambda, so
// they share size and scale.
bool samePixels(const CGBitmapContext& a, const CGBitmapContext& b)
{
    return std::memcmp(a.data(), b.data(), static_cast<std::size_t>(a.bytesPerRow() * a.pixelsHigh())) == 0;
}

// The parameter is the backing scale; the suite is instantiated below at 1 and at 2.
class FocusRings : public testing::TestWithParam<CGFloat> {};

TEST_P(FocusRings, leaveTheViewThatGaveUpTheKeyboardWhenOnlyWhatWasMarkedIsDrawnAgain)
{
    const CGFloat scale = GetParam();
    WindowTester tester({200, 60}, scale);
    // Off whole points, so that a mark that misses the ring's edge by a pixel shows.
    std::vector<std::shared_ptr<RingedView>> buttons;
    for (int index = 0; index < 3; ++index) {
        // The frames sit at x 10.5, 70.5 and 130.5 and y 10.25, each 50 by 30. At scale 1 both
        // edges fall on half pixels. At scale 2 x lands on pixel 21 but the top lands on 20.5.
        buttons.push_back(std::make_shared<RingedView>(CGRect{{10.5 + 60 * index, 10.25}, {50, 30}}));
        tester.content().addSubview(buttons.back());
    }
    // Draws the given window area onto the bitmap passed in, or onto a fresh 200 x 60 one at the
    // test's scale, and returns it. The white ground is clipped to the area, and the state is
    // restored before the window draws, so that clip does not stay on the window's drawing.
    const auto draw = [&](CGRect area, std::shared_ptr<CGBitmapContext> onto) {
        if (!onto)
            onto = std::make_shared<CGBitmapContext>(CoreGraphics::CGSize{200, 60}, scale);
        // On the window's ground, as the screen draws it.
        onto->saveGState();
        if (!area.isInfinite())
            onto->clip(area);
        onto->setFillColor({1, 1, 1, 1});
        onto->fill(area.intersection({{0, 0}, {200, 60}}));
        onto->restoreGState();
        tester.window().displayContentAndChildWindows(std::make_shared<NSGraphicsContext>(onto, false), area);
        return onto;
    };
    // This is the reference picture, drawn whole with no view focused; each marked redraw below
    // patches it in place.
    const auto picture = draw(CGRect::infinite(), nullptr);
    for (const auto& button : buttons) {
        // Each button takes the keyboard from the one before, so each mark has to cover both the
        // ring that goes and the ring that comes.
        ASSERT_TRUE(tester.window().makeFirstResponder(button));
        const CGRect marked = tester.window().dirtyRect();
        ASSERT_FALSE(marked.isNull()) << "the change of first responder marks the rings";
        // Whole pixels, as the screen draws them.
        const CGRect pixels = CGRect{{marked.minX() * scale, marked.minY() * scale}, {marked.width() * scale, marked.height() * scale}}.integral();
        draw({{pixels.minX() / scale, pixels.minY() / scale}, {pixels.width() / scale, pixels.height() / scale}}, picture);
        // Drawing the marked area clears it, so nothing stays marked into the next button's turn.
        EXPECT_TRUE(tester.window().dirtyRect().isNull());
    }
    // Had any mark missed part of a ring, the patched picture would still hold blue that the full
    // drawing lacks.
    EXPECT_TRUE(samePixels(*picture, *draw(CGRect::infinite(), nullptr))) << "only the last view shows a ring";
    // The first view's left edge, at its middle, in pixels from the top.
    const auto edge = picture->pixel(int(11 * scale), int(25 * scale));
    EXPECT_NE(edge.blue, 255) << "no ring left on the first view";

    // Taking the keyboard from every view must mark at least the last view's frame, converted to
    // window coordinates, where its ring was.
    ASSERT_TRUE(tester.window().makeFirstResponder(nullptr));
    EXPECT_TRUE(tester.window().dirtyRect().contains(buttons.back()->convert(buttons.back()->bounds(), nullptr)))
        << "the window taking the keyboard back takes the ring away";
}

// A slider's ring hugs its knob and moves with it; a table's goes around the scroll view that
// shows it. Drawn again only where the window marked, the picture keeps no ring behind.
TEST_P(FocusRings, aSlidersRingFollowsItsKnobAndATablesFramesItsScrollView)
{
    const CGFloat scale = GetParam();
    WindowTester tester({260, 140}, scale);
    const auto slider = make<NSSlider>(CGRect{{20, 20}, {200, 24}});
    // The table has no header and becomes the scroll view's document, so its ring is looked for
    // around the scroll view at x 20 to 220 and y 70 to 120.
    const auto table = make<NSTableView>(CGRect{{0, 0}, {200, 200}});
    table->setHeaderView(nullptr);
    const auto scrollView = std::make_shared<NSScrollView>(CGRect{{20, 70}, {200, 50}});
    scrollView->setDocumentView(table);
    tester.content().addSubview(slider);
    tester.content().addSubview(scrollView);
    // The content is flipped: y grows downwards, in points of the window.
    const auto draw = [&](CGRect area, std::shared_ptr<CGBitmapContext> onto) {
        if (!onto)
            onto = std::make_shared<CGBitmapContext>(CoreGraphics::CGSize{260, 140}, scale);
        onto->saveGState();
        if (!area.isInfinite())
            onto->clip(area);
        // Grey ground, so any point not under a ring measures 0 blue over red and green.
        onto->setFillColor({0.5, 0.5, 0.5, 1});
        onto->fill(area.intersection({{0, 0}, {260, 140}}));
        onto->restoreGState();
        tester.window().displayContentAndChildWindows(std::make_shared<NSGraphicsContext>(onto, false), area);
        return onto;
    };
    const auto picture = draw(CGRect::infinite(), nullptr);
    // What the window marked, drawn again in whole pixels, as the screen draws it.
    const auto drawMarked = [&] {
        const CGRect marked = tester.window().dirtyRect();
        if (marked.isNull())
            return;
        const CGRect pixels = CGRect{{marked.minX() * scale, marked.minY() * scale}, {marked.width() * scale, marked.height() * scale}}.integral();
        draw({{pixels.minX() / scale, pixels.minY() / scale}, {pixels.width() / scale, pixels.height() / scale}}, picture);
    };
    // How blue a point of the window's flipped content space is drawn.
    const auto blueness = [&](CoreGraphics::CGPoint point) {
        const auto pixel = picture->pixel(int(point.x * scale), int(point.y * scale));
        // Grey measures 0 and a strong blue is large. The checks below take above 60 as a ring and
        // 0 or less as none.
        return pixel.blue - std::max(pixel.red, pixel.green);
    };
    // The knob is 16 points square, centred across the slider: at the start it spans x 20 to 36
    // and y 24 to 40 of the window.
    const CoreGraphics::CGPoint leftOfTheKnob{20 - 1.5, 32};
    // The point 1.5 points below the scroll view's bottom edge at y 120, halfway across. The knob
    // point above is likewise 1.5 points outside the knob, at its middle y 32 (24 + 8).
    const CoreGraphics::CGPoint belowTheScrollView{120, 120 + 1.5};

    ASSERT_TRUE(tester.window().makeFirstResponder(slider));
    drawMarked();
    EXPECT_GT(blueness(leftOfTheKnob), 60) << "the ring around the knob";
    // (30, 32) lies inside the knob, which the ring must not cover.
    EXPECT_LE(blueness({30, 32}), 0) << "not over it";
    // Each right-arrow press moves the value and so the knob; redrawing each mark keeps the
    // picture as the screen would show it.
    for (int step = 0; step < 3; ++step) {
        tester.press(NSEventSpecialKey::rightArrow);
        drawMarked();
    }
    EXPECT_GT(slider->doubleValue(), 0.1);
    // The old ring spot must now be clean, so the marks covered where the ring was as well as
    // where it went.
    EXPECT_LE(blueness(leftOfTheKnob), 0) << "the ring moved on with the knob";

    // Tab passes from the slider to the table itself, not to the scroll view around it.
    tester.press(NSEventSpecialKey::tab);
    ASSERT_EQ(tester.window().firstResponder(), table);
    drawMarked();
    EXPECT_GT(blueness(belowTheScrollView), 60) << "the table's ring around its scroll view";
    // (120, 95) lies inside the scroll view, over the rows the table shows.
    EXPECT_LE(blueness({120, 95}), 0) << "not over what it shows";

    ASSERT_TRUE(tester.window().makeFirstResponder(nullptr));
    drawMarked();
    EXPECT_LE(blueness(belowTheScrollView), 0) << "the ring went with the keyboard";
    // After the keyboard leaves, the patched picture must equal a fresh full drawing.
    EXPECT_TRUE(samePixels(*picture, *draw(CGRect::infinite(), nullptr))) << "no ring left behind";
}

// Names the instances at1x and at2x from the scale parameter.
INSTANTIATE_TEST_SUITE_P(Scales, FocusRings, testing::Values(1.0, 2.0),
                         [](const testing::TestParamInfo<CGFloat>& info) { return "at" + std::to_string(int(info.param)) + "x"; });

// Views at places on a flipped content view, by name, and who has the keyboard after each key.
class KeyViewLoop : public testing::Test {
protected:
    // Adds a ringed view to the content and records its name against its raw pointer, so focused()
    // can turn the first responder back into a name. It returns the view so a test can hide it,
    // link it or move it into another view; the name stays after the move.
    std::shared_ptr<RingedView> add(const std::string& name, CGRect frame)
    {
        auto view = std::make_shared<RingedView>(frame);
        tester.content().addSubview(view);
        names.emplace_back(view.get(), name);
        return view;
    }
    // Gives the name of the first responder, or "window" when it is none of the added views, such
    // as when nobody has the keyboard.
    std::string focused()
    {
        const auto responder = tester.window().firstResponder();
        for (const auto& [view, name] : names)
            if (view == responder.get())
                return name;
        return "window";
    }
    // Presses Tab the given number of times, with the modifiers when given, and notes who has the
    // keyboard after each press.
    std::vector<std::string> walk(int presses, NSEventModifierFlags modifiers = 0)
    {
        std::vector<std::string> visited;
        for (int press = 0; press < presses; ++press) {
            tester.press(NSEventSpecialKey::tab, modifiers);
            visited.push_back(focused());
        }
        return visited;
    }

    WindowTester tester{{300, 200}};
    std::vector<std::pair<const NSView*, std::string>> names;
};

TEST_F(KeyViewLoop, runsByPlaceTopToBottomAndAlongEachRowWhenNoViewNamesANextOne)
{
    // Added out of order; the second row's views sit a little lower or higher than its first.
    add("row 2 right", {{200, 62}, {80, 24}});
    add("row 1 right", {{200, 10}, {80, 22}});
    add("row 2 left", {{10, 60}, {80, 22}});
    add("row 1 left", {{10, 10}, {80, 22}});
    // The hidden view sits between the row 1 views and must be skipped.
    add("hidden", {{100, 10}, {80, 22}})->setHidden(true);
    // Moved into a box at (100, 110), this view lies at about y 110 in the window, below both
    // rows, so it comes last by place.
    auto inside = add("inside a box", {{0, 0}, {40, 20}});
    const auto box = std::make_shared<NSView>(CGRect{{100, 110}, {80, 40}});
    tester.content().addSubview(box);
    box->addSubview(inside);

    // Row 2's views at y 60 and 62 still count as one row, ordered left to right.
    EXPECT_EQ(walk(6), (std::vector<std::string>{"row 1 left", "row 1 right", "row 2 left", "row 2 right", "inside a box", "row 1 left"}))
        << "Tab from the window starts at the first view and comes round";
    // Shift-Tab from row 1 left goes back round to the last view, then climbs the rows right to
    // left.
    EXPECT_EQ(walk(3, NSEventModifierFlagShift), (std::vector<std::string>{"inside a box", "row 2 right", "row 2 left"}));
}

TEST_F(KeyViewLoop, followsTheNextKeyViewsBothWaysUnlessTheWindowRecalculatesIt)
{
    const auto top = add("top", {{10, 10}, {80, 22}});
    const auto middle = add("middle", {{10, 50}, {80, 22}});
    const auto bottom = add("bottom", {{10, 90}, {80, 22}});
    // The links run top, bottom, middle, top, against their order by place. Each link also sets
    // the previous key view of its target, as the two checks below show.
    top->setNextKeyView(bottom);
    bottom->setNextKeyView(middle);
    middle->setNextKeyView(top);
    EXPECT_EQ(bottom->previousKeyView(), top);
    EXPECT_EQ(top->previousKeyView(), middle);

    ASSERT_TRUE(tester.window().makeFirstResponder(top));
    EXPECT_EQ(walk(3), (std::vector<std::string>{"bottom", "middle", "top"}));
    EXPECT_EQ(walk(2, NSEventModifierFlagShift), (std::vector<std::string>{"middle", "bottom"}));

    // Relinking top to middle drops bottom's back link to top.
    top->setNextKeyView(middle);
    EXPECT_EQ(bottom->previousKeyView(), nullptr) << "no longer after the top one";
    // With recalculation on, the walk goes by place and the links are no longer followed.
    tester.window().setAutorecalculatesKeyViewLoop(true);
    ASSERT_TRUE(tester.window().makeFirstResponder(top));
    EXPECT_EQ(walk(3), (std::vector<std::string>{"middle", "bottom", "top"})) << "by place";
}

TEST_F(KeyViewLoop, neverStopsOnAViewInsideAHiddenViewByPlaceOrAlongTheLinks)
{
    const auto top = add("top", {{10, 10}, {80, 22}});
    const auto inside = add("inside a hidden box", {{0, 0}, {40, 20}});
    const auto box = std::make_shared<NSView>(CGRect{{10, 50}, {80, 40}});
    tester.content().addSubview(box);
    box->addSubview(inside);
    box->setHidden(true);
    const auto bottom = add("bottom", {{10, 110}, {80, 22}});

    // The same walk runs twice: first by place, then along links that pass through the hidden
    // box's view. Either way that view is skipped.
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "along the links" : "by place");
        if (linked) {
            top->setNextKeyView(inside);
            inside->setNextKeyView(bottom);
            bottom->setNextKeyView(top);
        }
        ASSERT_TRUE(tester.window().makeFirstResponder(top));
        // From top, Tab goes to bottom, wraps to top, and comes back to bottom, since only two
        // views can be reached.
        EXPECT_EQ(walk(3), (std::vector<std::string>{"bottom", "top", "bottom"}));
        EXPECT_EQ(walk(2, NSEventModifierFlagShift), (std::vector<std::string>{"top", "bottom"}));
    }
}

TEST_F(KeyViewLoop, aTextFieldTabbedIntoSelectsItsTextSoThatTypingReplacesIt)
{
    const auto first = make<NSTextField>(CGRect{{10, 10}, {200, 22}});
    const auto second = make<NSTextField>(CGRect{{10, 50}, {200, 22}});
    second->setStringValue("old text");
    tester.content().addSubview(first);
    tester.content().addSubview(second);
    // The click gives the first field the keyboard, so the Tab below moves from it to the second.
    tester.click(*first);
    tester.press(NSEventSpecialKey::tab);
    ASSERT_TRUE(second->currentEditor());
    // All 8 characters of "old text" are selected.
    EXPECT_EQ(second->currentEditor()->selectedRange().length, 8u);
    // Typing replaces the whole selection. The first field, left behind, stays empty.
    tester.type("new");
    EXPECT_EQ(second->stringValue(), "new");
    EXPECT_EQ(first->stringValue(), "");
}

TEST_F(KeyViewLoop, aWindowShownKeyPutsTheKeyboardInItsFirstTextFieldPastButtonsAndLabels)
{
    // A ringed view above takes the keyboard but is no text field, and it is passed over like the
    // label and the disabled field.
    add("button above", {{10, 10}, {80, 22}});
    const auto label = make<NSTextField>(CGRect{{10, 40}, {200, 22}});
    label->setEditable(false);
    const auto disabled = make<NSTextField>(CGRect{{10, 70}, {200, 22}});
    disabled->setEnabled(false);
    const auto first = make<NSTextField>(CGRect{{10, 100}, {200, 22}});
    const auto second = make<NSTextField>(CGRect{{10, 130}, {200, 22}});
    for (const auto& field : {label, disabled, first, second})
        tester.content().addSubview(field);

    tester.window().makeKeyAndOrderFront();
    EXPECT_TRUE(first->currentEditor()) << "typing goes to the first field that takes it";
    tester.type("typed");
    EXPECT_EQ(first->stringValue(), "typed");

    // Shown key again, it leaves the keyboard where it is.
    ASSERT_TRUE(tester.window().makeFirstResponder(second));
    // Ordered out and shown key again, the window keeps second as first responder rather than
    // going back to the first field.
    tester.window().orderOut();
    tester.window().makeKeyAndOrderFront();
    EXPECT_TRUE(second->currentEditor());
}

// Counts the presses that reach it, and says whether the first one may.
class PressCounter final : public NSView {
public:
    PressCounter(CGRect frame, bool acceptsFirst) : NSView(frame), acceptsFirst(acceptsFirst) {}

    // The view's answer to whether the click that activates its window should also reach it.
    bool acceptsFirstMouse(const NSEvent*) const override { return acceptsFirst; }
    void mouseDown(const NSEvent&) override { ++presses; }
    void rightMouseDown(const NSEvent&) override { ++presses; }

    bool acceptsFirst;
    int presses = 0;
};

TEST(FirstClick, makesTheWindowKeyAndReachesOnlyAViewThatAcceptsTheFirstMouse)
{
    for (const bool accepts : {false, true}) {
        SCOPED_TRACE(accepts ? "accepts the first mouse" : "does not");
        WindowTester tester{{100, 60}};
        const auto view = std::make_shared<PressCounter>(CGRect{{10, 10}, {40, 40}}, accepts);
        tester.content().addSubview(view);
        // Another window. The assert below checks that the tested window is not key before the
        // first click.
        WindowTester other{{60, 60}};
        ASSERT_FALSE(tester.window().isKeyWindow());

        tester.click(*view);
        EXPECT_TRUE(tester.window().isKeyWindow());
        // The first click makes the window key, and reaches the view only when it accepts the
        // first mouse.
        EXPECT_EQ(view->presses, accepts ? 1 : 0);
        tester.click(*view);
        EXPECT_EQ(view->presses, accepts ? 2 : 1) << "the window is key: every click reaches the view";

        // Making the other window key leaves the tested one inactive, so the right click below is
        // a first click too; (30, 30) lies inside the view's 10 to 50 square.
        other.window().makeKey();
        tester.window().sendEvent(NSEvent::mouseEvent(NSEventType::rightMouseDown, {30, 30}, 0, 10, 1, tester.sharedWindow(), 1));
        EXPECT_EQ(view->presses, accepts ? 3 : 1) << "a right click too";
    }
}

} // namespace
} // namespace AppKit
