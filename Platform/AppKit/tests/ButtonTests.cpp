/*
 * Tests button cells and controls through their public calls, from layout numbers on a bare cell
 * up to clicks, keys and read-back pixels in a WindowTester window. Small helpers make unpainted
 * named images, log every action sent, and pull image names out of a recorded drawing so tests can
 * tell which image was drawn. Fixture classes build buttons wired to the log, or paint a grey
 * square whose surrounding focus ring is judged by how blue single pixels are. Tests that draw
 * outside a window set the current graphics context first and clear it afterwards.
 */
#include "AppKit/NSButton.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSPopUpButton.h"
#include "AppKit/NSSegmentedControl.h"
#include "AppKit/NSTextField.h"
#include "AppKit/testing/WindowTester.h"

#include "CoreGraphics/CGBitmapContext.h"
#include "CoreGraphics/CGRecordingContext.h"
#include "CoreGraphics/testing/FixedTextMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

std::shared_ptr<NSImage> imageNamed(const std::string& name, CGSize size)
{
    // The image's name is what imagesDrawn and PictureCell report later; the bitmap behind it is
    // never painted and is made at scale 1.
    return std::make_shared<NSImage>(name, size, false, NSEdgeInsets{}, CoreGraphics::CGBitmapContext(size, 1).makeImage(name), nullptr);
}

// Takes every action and notes its name.
struct ActionLog : NSObject {
    // Returns true for every selector, so the sender treats each action as handled; the sender
    // argument is ignored.
    bool tryToPerform(const Selector& action, const std::shared_ptr<NSObject>&) override
    {
        actions.push_back(action);
        return true;
    }
    // Kept in arrival order; tests clear it themselves between steps.
    std::vector<Selector> actions;
};

// The names of the images drawn.
std::vector<std::string> imagesDrawn(const std::vector<CoreGraphics::CGRecordedCall>& calls)
{
    // Both image and mask calls count, so a cell that draws its image as a mask still shows up by
    // name; names keep the order of the calls.
    std::vector<std::string> names;
    for (const auto& call : calls)
        if (call.kind == CoreGraphics::CGRecordedCall::Kind::image || call.kind == CoreGraphics::CGRecordedCall::Kind::mask)
            names.push_back(call.imageName);
    return names;
}

// Controls lay out from their top left, as text does; a plain view keeps the y-up space. Cells
// that draw images therefore flip them themselves.
TEST(NSControl, controlsAreFlippedAndAPlainViewIsNot)
{
    // Each label serves both as the failure message and as the way to pick the expected answer
    // below.
    const std::pair<const char*, std::shared_ptr<NSView>> views[] = {
        {"NSView", std::make_shared<NSView>()},
        {"NSButton", make<NSButton>(CGRect{})},
        {"NSPopUpButton", make<NSPopUpButton>(CGRect{})},
        {"NSSegmentedControl", make<NSSegmentedControl>(CGRect{})},
        {"NSTextField", make<NSTextField>(CGRect{})},
    };
    // Only the plain NSView is expected to be unflipped.
    for (const auto& [name, view] : views)
        EXPECT_EQ(view->isFlipped(), std::string(name) != "NSView") << name;
}

// Each row gives the masks setButtonType is expected to leave behind.
TEST(NSButtonCell, theButtonTypeSetsBothMasks)
{
    const struct {
        NSButtonType type;
        NSCellStyleMask highlightsBy;
        NSCellStyleMask showsStateBy;
    } rows[] = {
        {NSButtonType::momentaryLight, NSChangeBackgroundCellMask, NSNoCellMask},
        {NSButtonType::pushOnPushOff, NSPushInCellMask | NSChangeGrayCellMask, NSChangeBackgroundCellMask},
        {NSButtonType::toggle, NSPushInCellMask | NSContentsCellMask, NSContentsCellMask},
        {NSButtonType::switchButton, NSContentsCellMask, NSContentsCellMask},
        {NSButtonType::radio, NSContentsCellMask, NSContentsCellMask},
        {NSButtonType::momentaryChange, NSContentsCellMask, NSNoCellMask},
        {NSButtonType::onOff, NSChangeBackgroundCellMask, NSChangeBackgroundCellMask},
        {NSButtonType::momentaryPushIn, NSPushInCellMask | NSChangeGrayCellMask, NSNoCellMask},
    };
    for (const auto& row : rows) {
        // The enum is cast so the trace prints its number.
        SCOPED_TRACE(static_cast<long>(row.type));
        const auto cell = makeTextCell<NSButtonCell>("OK");
        // The mask is cleared first, so a match shows that setButtonType sets the whole mask and
        // does not only add bits to the old one.
        cell->setHighlightsBy(NSNoCellMask);
        cell->setButtonType(row.type);
        EXPECT_EQ(cell->highlightsBy(), row.highlightsBy);
        EXPECT_EQ(cell->showsStateBy(), row.showsStateBy);
    }
    const auto fresh = makeTextCell<NSButtonCell>("OK");
    EXPECT_EQ(fresh->highlightsBy(), NSPushInCellMask | NSChangeGrayCellMask) << "a new cell is a momentary push-in button";
    EXPECT_EQ(fresh->showsStateBy(), NSNoCellMask);
    EXPECT_TRUE(fresh->isBordered());
}

// Mixed moves to on, not off, so the loop sets every starting state itself rather than chaining
// one click after another.
TEST(NSButtonCell, aClickMovesOffAndMixedToOnAndOnToOff)
{
    const auto cell = makeTextCell<NSButtonCell>("");
    for (const auto& [from, to] : {std::pair{NSControlStateValueOff, NSControlStateValueOn},
                                  std::pair{NSControlStateValueMixed, NSControlStateValueOn},
                                  std::pair{NSControlStateValueOn, NSControlStateValueOff}}) {
        cell->setState(from);
        cell->setNextState();
        EXPECT_EQ(cell->state(), to) << "from " << from;
    }
}

// Bounds are 100 x 20 and the image 10 x 8. Centred, the image sits at x (100 - 10) / 2 = 45 and y
// (20 - 8) / 2 = 6. Beside the title it takes 10 plus a 4-point gap, leaving the title 86 wide,
// starting at 14 on the left or ending at 86 on the right. In this left-to-right test, leading
// matches left and trailing matches right, and an overlapping image leaves the title the full
// bounds.
TEST(NSButtonCell, laysTheImageOutBesideTheTitleByItsPosition)
{
    const auto cell = makeTextCell<NSButtonCell>("Title");
    cell->setImage(imageNamed("icon", {10, 8}));
    const CGRect bounds{{0, 0}, {100, 20}};
    const struct {
        NSCellImagePosition position;
        CGRect image;
        CGRect title;
    } rows[] = {
        {NSCellImagePosition::noImage, CGRect::zero(), bounds},
        {NSCellImagePosition::imageOnly, {{45, 6}, {10, 8}}, CGRect::zero()},
        {NSCellImagePosition::imageLeft, {{0, 6}, {10, 8}}, {{14, 0}, {86, 20}}},
        {NSCellImagePosition::imageLeading, {{0, 6}, {10, 8}}, {{14, 0}, {86, 20}}},
        {NSCellImagePosition::imageRight, {{90, 6}, {10, 8}}, {{0, 0}, {86, 20}}},
        {NSCellImagePosition::imageTrailing, {{90, 6}, {10, 8}}, {{0, 0}, {86, 20}}},
        {NSCellImagePosition::imageOverlaps, {{45, 6}, {10, 8}}, bounds},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<long>(row.position));
        cell->setImagePosition(row.position);
        // For every position the drawing rect is expected to stay the whole bounds.
        EXPECT_EQ(cell->drawingRectForBounds(bounds), bounds);
        EXPECT_EQ(cell->imageRectForBounds(bounds), row.image);
        EXPECT_EQ(cell->titleRectForBounds(bounds), row.title);
    }
    cell->setImage(nullptr);
    cell->setImagePosition(NSCellImagePosition::imageLeft);
    EXPECT_EQ(cell->titleRectForBounds(bounds), bounds) << "no image leaves the title the whole width";
}

TEST(NSButtonCell, itsSizeHoldsImageAndTitleWithRoomForTheBorder)
{
    // Held for the whole test; the 39 x 13 title size in the comment below assumes these metrics.
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    const auto cell = makeTextCell<NSButtonCell>("Title"); // 5 characters of the 13-point font: 39 x 13
    cell->setImage(imageNamed("icon", {10, 16}));
    // Width is 10 for the image, 4 for the gap, 39 for the title and 16 for the border, 69 in all.
    // Height is the taller of the 16-point image and the 13-point title, plus 6 for the border, 22
    // in all.
    EXPECT_EQ(cell->cellSize(), (CGSize{10 + 4 + 39 + 16, 16 + 6}));
    cell->setBordered(false);
    // Without a border the same parts give 53 x 16.
    EXPECT_EQ(cell->cellSize(), (CGSize{10 + 4 + 39, 16}));
    cell->setImagePosition(NSCellImagePosition::imageOnly);
    // Image only drops both the gap and the title, leaving just the image's 10 x 16.
    EXPECT_EQ(cell->cellSize(), (CGSize{10, 16}));
}

TEST(NSButtonCell, aDisabledCellsTitleFadesToHalfLikeItsBezelAndImage)
{
    const auto cell = makeTextCell<NSButtonCell>("Title");
    // Component 3 of the title colour's RGBA components is its alpha.
    const CoreGraphics::CGFloat enabledAlpha = cell->attributedTitle().attributes.foregroundColor->cgColor().components()[3];
    cell->setEnabled(false);
    EXPECT_DOUBLE_EQ(cell->attributedTitle().attributes.foregroundColor->cgColor().components()[3], enabledAlpha / 2);
}

// Nothing but the image is drawn, since there is no title and no border, so each recording should
// list one image name.
TEST(NSButtonCell, showsTheAlternateImageWhereTheContentsMaskSays)
{
    WindowTester tester({100, 40});
    const auto button = make<NSButton>(CGRect{{10, 10}, {60, 20}});
    button->setImage(imageNamed("plain", {8, 8}));
    button->setAlternateImage(imageNamed("alternate", {8, 8}));
    button->setImagePosition(NSCellImagePosition::imageOnly);
    button->setBordered(false);
    tester.content().addSubview(button);
    EXPECT_EQ(imagesDrawn(tester.record()), std::vector<std::string>{"plain"});
    button->setState(NSControlStateValueOn);
    // The default button type shows its state by no mask, so turning it on still draws the plain
    // image.
    EXPECT_EQ(imagesDrawn(tester.record()), std::vector<std::string>{"plain"}) << "a push button does not show its state";
    // The type changes while the state is still on; a toggle shows state through its contents, so
    // the alternate image appears.
    button->setButtonType(NSButtonType::toggle);
    EXPECT_EQ(imagesDrawn(tester.record()), std::vector<std::string>{"alternate"});
    button->setState(NSControlStateValueOff);
    // With the state off, only the highlight is left, and a toggle's highlight mask includes the
    // contents too.
    button->highlight(true);
    EXPECT_EQ(imagesDrawn(tester.record()), std::vector<std::string>{"alternate"}) << "the press shows through the contents too";
}

// Records the image each drawImage call is given.
struct PictureCell : NSButtonCell {
    // Notes the name, or "null" when no image is given, then lets the base class draw as usual.
    void drawImage(const std::shared_ptr<NSImage>& image, CGRect frame, NSView& view) override
    {
        given.push_back(image ? image->name() : "null");
        NSButtonCell::drawImage(image, frame, view);
    }
    std::vector<std::string> given;
};

// The first draw uses the default image position while the cell has no image and is expected to
// call drawImage with null. The second, at noImage, is expected to skip the call, which leaves
// exactly one entry.
TEST(NSButtonCell, asksForTheImageEvenWithoutOneUnlessThereIsNoImagePosition)
{
    const auto cell = makeTextCell<PictureCell>("Title");
    const auto view = std::make_shared<NSView>(CGRect{{0, 0}, {60, 20}});
    const auto recording = std::make_shared<CoreGraphics::CGRecordingContext>();
    // Drawing needs a current context; it is cleared at the end so later tests do not draw into
    // this recording.
    NSGraphicsContext::setCurrent(std::make_shared<NSGraphicsContext>(recording, false));
    cell->drawInteriorWithFrame(view->bounds(), *view);
    cell->setImagePosition(NSCellImagePosition::noImage);
    cell->drawInteriorWithFrame(view->bounds(), *view);
    NSGraphicsContext::setCurrent(nullptr);
    EXPECT_EQ(cell->given, std::vector<std::string>{"null"});
}

// Every button gets the same frame, sends "press:" to the shared log and goes straight into the
// tester's content view.
class ButtonClicks : public testing::Test {
protected:
    std::shared_ptr<NSButton> addButton(NSButtonType type)
    {
        auto button = make<NSButton>(CGRect{{10, 10}, {60, 20}});
        button->setButtonType(type);
        button->setTarget(log);
        button->setAction("press:");
        tester.content().addSubview(button);
        return button;
    }

    WindowTester tester{{200, 100}};
    std::shared_ptr<ActionLog> log = std::make_shared<ActionLog>();
};

// Each type adds a fresh button. The log is cleared only before the first click, so just that one
// action is checked; the second click only has to turn the state back off.
TEST_F(ButtonClicks, aClickInsideMovesTheStateOnForEveryKindAndSendsTheAction)
{
    for (const auto type : {NSButtonType::momentaryPushIn, NSButtonType::toggle, NSButtonType::momentaryChange, NSButtonType::switchButton}) {
        SCOPED_TRACE(static_cast<long>(type));
        const auto button = addButton(type);
        log->actions.clear();
        tester.click(*button);
        EXPECT_EQ(button->state(), NSControlStateValueOn);
        EXPECT_FALSE(button->isHighlighted());
        EXPECT_EQ(log->actions, std::vector<Selector>{"press:"});
        tester.click(*button);
        EXPECT_EQ(button->state(), NSControlStateValueOff);
    }
}

// The drag starts 30 points into the 60-wide button and is let go at 150, outside it.
TEST_F(ButtonClicks, aReleaseOutsideLeavesTheStateAndSendsNothing)
{
    const auto button = addButton(NSButtonType::toggle);
    tester.drag(*button, {30, 10}, {150, 10});
    EXPECT_EQ(button->state(), NSControlStateValueOff);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_TRUE(log->actions.empty());
}

// The two buttons form a loop of next key views, so Tab from the first has to land on the second.
TEST_F(ButtonClicks, spacePressesTheButtonThatHasTheKeyboardAndTabReachesIt)
{
    const auto first = addButton(NSButtonType::toggle);
    const auto second = addButton(NSButtonType::toggle);
    first->setNextKeyView(second);
    second->setNextKeyView(first);
    tester.window().makeFirstResponder(first);
    tester.press(NSEventSpecialKey::tab);
    EXPECT_EQ(tester.window().firstResponder(), second);
    tester.press(" ");
    EXPECT_EQ(second->state(), NSControlStateValueOn);
    EXPECT_EQ(first->state(), NSControlStateValueOff);
    EXPECT_EQ(log->actions, std::vector<Selector>{"press:"});
    second->setEnabled(false);
    tester.press(" ");
    // The state stays on from the earlier press, so a change here would show that the key reached
    // the disabled button.
    EXPECT_EQ(second->state(), NSControlStateValueOn) << "a disabled button ignores the key";
}

// The platform's own ring around a plain button, read back pixel by pixel at 1x and 2x.
class SystemFocusRings : public testing::TestWithParam<CoreGraphics::CGFloat> {
protected:
    // Paints a 12 x 12 square of neutral grey, so any blue nearby can only come from a ring. The
    // icon button is 20 wide and shows the image alone, so the square starts at 20 + (20 - 12) / 2
    // = 24.
    SystemFocusRings()
    {
        CoreGraphics::CGBitmapContext square({12, 12}, 1);
        square.setFillColor(CoreGraphics::CGColor(0.5, 0.5, 0.5, 1));
        square.fill({{0, 0}, {12, 12}});
        icon->setImage(std::make_shared<NSImage>("square", CGSize{12, 12}, false, NSEdgeInsets{}, square.makeImage("square"), nullptr));
        icon->setImagePosition(NSCellImagePosition::imageOnly);
        icon->setBordered(false);
        tester.content().addSubview(icon);
        tester.content().addSubview(bordered);
    }

    // How blue the point of the window's flipped content space is drawn.
    int blueness(CoreGraphics::CGPoint point)
    {
        tester.settle();
        // The bitmap is the window's 200 x 100 points at the test's scale, so one point covers
        // scale pixels in each direction.
        const auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(CGSize{200, 100}, scale);
        tester.window().displayContent(std::make_shared<NSGraphicsContext>(bitmap, false));
        // Points are turned into pixel indices by scaling and cutting off the fraction, so (22.5,
        // 30) reads pixel (22, 30) at 1x and (45, 60) at 2x.
        const auto pixel = bitmap->pixel(static_cast<int>(point.x * scale), static_cast<int>(point.y * scale));
        // Grey, white and black give zero, while a blue ring gives a positive number.
        return pixel.blue - std::max(pixel.red, pixel.green);
    }

    // Declared before tester so it already holds the parameter when tester is built with it.
    const CoreGraphics::CGFloat scale = GetParam();
    WindowTester tester{{200, 100}, scale};
    // The square lies at 24 to 36 across and 24 to 36 down.
    std::shared_ptr<NSButton> icon = make<NSButton>(CGRect{{20, 20}, {20, 20}});
    // Its bottom edge lies at 20 + 20 = 40 down in the flipped content space.
    std::shared_ptr<NSButton> bordered = make<NSButton>(CGRect{{80, 20}, {60, 20}});
};

TEST_P(SystemFocusRings, hugTheImageOfABorderlessButtonAndTheBezelOfABorderedOneWhileTheyHaveTheKeyboard)
{
    // The ring is expected 1.5 points outside the square's left edge at 24 but not 5.5 points out;
    // the bezel point sits 1.5 below the edge at 40.
    const CoreGraphics::CGPoint besideTheSquare{24 - 1.5, 30};
    const CoreGraphics::CGPoint clearOfTheRing{24 - 5.5, 30};
    const CoreGraphics::CGPoint belowTheBezel{110, 40 + 1.5};
    EXPECT_LE(blueness(besideTheSquare), 0) << "no ring without the keyboard";
    tester.window().makeFirstResponder(icon);
    EXPECT_GT(blueness(besideTheSquare), 60) << "the ring just outside the image";
    EXPECT_LE(blueness(clearOfTheRing), 0) << "and only just";
    EXPECT_LE(blueness({30, 30}), 0) << "the image itself is not covered";
    EXPECT_LE(blueness(belowTheBezel), 0);

    tester.press(NSEventSpecialKey::tab);
    // Tab follows the content's own key view order here, and the checks after it only hold once
    // the bordered button has the keyboard.
    ASSERT_EQ(tester.window().firstResponder(), bordered);
    EXPECT_LE(blueness(besideTheSquare), 0) << "the ring leaves with the keyboard";
    EXPECT_GT(blueness(belowTheBezel), 60) << "and goes round the bezel";

    // A second, titled window is made key, so the tester's window stops being the key window.
    std::make_shared<NSWindow>(CGRect{{0, 0}, {10, 10}}, NSWindowStyleMask::titled)->makeKey();
    EXPECT_LE(blueness(belowTheBezel), 0) << "not in a window that is not key";
    // Key status comes back first, so the last check depends on the focus ring type alone.
    tester.window().makeKey();
    bordered->setFocusRingType(NSFocusRingType::none);
    EXPECT_LE(blueness(belowTheBezel), 0) << "nor for a view that asks for none";
}

// The suffix turns each scale into a test name such as "at2x".
INSTANTIATE_TEST_SUITE_P(Scales, SystemFocusRings, testing::Values(CoreGraphics::CGFloat(1), CoreGraphics::CGFloat(2)),
                         [](const auto& info) { return "at" + std::to_string(int(info.param)) + "x"; });

} // namespace
} // namespace AppKit
