/*
 * Tests of the Tessel push button and its cell, drawn into a recording tester. They cover where
 * the bezel, title and image land inside the cell's fixed insets, and what raw control state the
 * cell reports for on, selected, disabled and highlighted buttons. They also check that the title
 * takes the control font, how a pinned height and width replace the intrinsic size, and that a
 * borderless button draws no bezel and no focus ring outside a key window. A button is added to
 * the tester's content before record() is called, so its drawing is what gets captured.
 */
#include "ControlTesting.h"

#include "Lintel/Controls/TesselPushButton.h"
#include "Lintel/Styles/Styles.h"

#include "AppKit/NSFont.h"

namespace Lintel {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// The button cell's title rectangle replaced by a fixed one, to see the insets work on it.
struct FixedTitleCell : TesselPushButtonCell {
    // The given rect is ignored and a fixed one is sent through the base class, so the test sees
    // only the insets. The expectation below moves y from 8 to 14 and cuts the height from 20 to
    // 10, leaving x and width alone.
    CGRect titleRectForBounds(CGRect rect) const override
    {
        (void)rect;
        return TesselPushButtonCell::titleRectForBounds({{10, 8}, {60, 20}});
    }
};

using TesselPushButtons = test::ControlTest;

TEST_F(TesselPushButtons, placeBezelTitleAndImageByTheirFixedInsets)
{
    const auto button = TesselPushButton::make(CGRect{{10, 10}, {100, 30}}, std::nullopt, std::nullopt);
    tester.content().addSubview(button);
    // The recorded calls are every drawing call made while the content drew.
    const auto calls = tester.record();
    // The bezel in the edge insets (x + 4, y + 5, w - 8, h - 8), flipped back upright by hand:
    // its parts span (4, 5) to (96, 27) in the button's unflipped drawing space.
    CGRect bezel = CGRect::null();
    // Starting from the null rect, only the draws named lui-button widen the union, so other
    // images cannot enlarge the bezel being checked.
    for (const auto& call : calls)
        if (call.kind == test::CGRecordedCall::Kind::image && call.imageName == "lui-button")
            bezel = bezel.unionWith(call.rect);
    EXPECT_EQ(bezel, (CGRect{{4, 5}, {92, 22}}));
    // The default-state bezel image is checked to keep the stretch resizing mode.
    EXPECT_EQ(TesselPushButtonCell::style()->bezelImageFor(StyledControlState::defaultState)->resizingMode(),
              AppKit::NSImageResizingMode::stretch) << "kept on the image; the art's own caps do the stretching";

    EXPECT_EQ(AppKit::makeTextCell<FixedTitleCell>("")->titleRectForBounds({}), (CGRect{{10, 14}, {60, 10}}));

    const auto cell = AppKit::makeTextCell<TesselPushButtonCell>("");
    cell->setImage(test::sizedImage("icon", {10, 10}));
    cell->setImagePosition(AppKit::NSCellImagePosition::imageOnly);
    // With imageOnly, the image rect is the whole 31 by 20 bounds given, not the 10 by 10 size of
    // the image.
    EXPECT_EQ(cell->imageRectForBounds({{0, 0}, {31, 20}}), (CGRect{{0, 0}, {31, 20}}));
}

TEST_F(TesselPushButtons, showTheirStateOnlyWhenTheCellDoesAndTakeSelectionFromTheCell)
{
    const auto button = TesselPushButton::make(CGRect{{10, 10}, {100, 30}}, std::nullopt, std::nullopt);
    tester.content().addSubview(button);
    auto* cell = button->pushCell();
    button->setState(AppKit::NSControlStateValueOn);
    // The raw state is compared as a number. With the state on, the cell reports 1.
    EXPECT_EQ(cell->controlState().rawValue, 1) << "on counts only when the cell shows its state";
    button->setState(AppKit::NSControlStateValueOff);
    button->setSelected(true);
    // After turning the state off, selecting alone yields 5.
    EXPECT_EQ(cell->controlState().rawValue, 5);
    // A fresh recording here must show only the lui-button bezel.
    EXPECT_EQ(test::imagesDrawn(tester.record()), std::vector<std::string>{"lui-button"}) << "4 has no image of its own";
    button->setSelected(false);
    button->setEnabled(false);
    cell->setHighlighted(true);
    // A disabled, deselected cell that is highlighted reports 3.
    EXPECT_EQ(cell->controlState().rawValue, 3);
}

TEST_F(TesselPushButtons, drawTheirTitleInTheControlFontWhateverTheStyleSays)
{
    const auto button = TesselPushButton::make(CGRect{{10, 10}, {100, 30}}, std::nullopt, std::nullopt);
    button->setTitle("Apply");
    tester.content().addSubview(button);
    const auto runs = test::textDrawn(tester.record());
    ASSERT_EQ(runs.size(), 1u);
    // The weight comes from the control font. The check below shows the style's own font has a
    // different weight, so the style's font cannot be the one used.
    EXPECT_EQ(runs[0].text.fontWeight, Styles::Control::font()->weightValue());
    EXPECT_EQ(runs[0].text.fontSize, 10);
    EXPECT_NE(TesselPushButtonCell::style()->font()->weightValue(), Styles::Control::font()->weightValue());
}

TEST_F(TesselPushButtons, pinTheirIntrinsicSizeWhereAsked)
{
    const auto free = TesselPushButton::make(CGRect{}, std::nullopt, std::nullopt);
    free->setTitle("Apply");
    // The qualified call bypasses the override and gives the plain button's size for the same
    // title, as a baseline.
    const CGSize base = free->NSButton::intrinsicContentSize();
    EXPECT_EQ(free->intrinsicContentSize(), base);
    const auto wide = TesselPushButton::make(CGRect{}, std::nullopt, 80);
    wide->setTitle("Apply");
    // Pinning only the width (the third argument) to 80 keeps the baseline height.
    EXPECT_EQ(wide->intrinsicContentSize(), (CGSize{80, base.height}));
    // With both pinned, height 30 and width 80, the size is fixed even with no title.
    EXPECT_EQ(TesselPushButton::make(CGRect{}, 30, 80)->intrinsicContentSize(), (CGSize{80, 30}));
}

TEST_F(TesselPushButtons, borderlessDrawNoBezelButTheirTitleAndImage)
{
    const auto button = TesselPushButton::make(CGRect{{10, 10}, {100, 30}}, std::nullopt, std::nullopt);
    button->setBordered(false);
    button->setTitle("Apply");
    button->setImage(test::sizedImage("icon", {8, 8}));
    tester.content().addSubview(button);
    const auto calls = tester.record();
    EXPECT_EQ(test::imagesDrawn(calls), std::vector<std::string>{"icon"});
    EXPECT_EQ(test::textDrawn(calls).size(), 1u);
    // The button takes first responder, then another window is made key, so the tester's window is
    // no longer key when it redraws.
    tester.window().makeFirstResponder(button);
    std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {10, 10}}, AppKit::NSWindowStyleMask::titled)->makeKey();
    for (const auto& call : tester.record()) {
        EXPECT_NE(call.kind, test::CGRecordedCall::Kind::stroke) << "no ring in a window that is not key";
    }
}

} // namespace
} // namespace Lintel
