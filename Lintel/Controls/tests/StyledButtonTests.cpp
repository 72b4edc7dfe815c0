/*
 * Tests StyledButtonCell, StyledButton and StyledCheckBox. It covers the state value a cell
 * derives from its flags, how buttons size themselves, where titles and images are placed, which
 * images are drawn at which alpha, and when the focus ring shows. SizedBezelButton swaps in
 * SizedBezelCell through cellClass, and that cell's classStyle returns a static fixture style, so
 * a test decides which bezel images the sizing reads. Drawing is checked through the tester's
 * recorded graphics calls, and detail::placedImageRect is called directly.
 */
#include "ControlTesting.h"

#include "Lintel/Controls/StyledButton.h"
#include "Lintel/Controls/StyledCheckBox.h"
#include "Lintel/Controls/detail/CellDrawing.h"
#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Styles/Validating.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSGraphicsContext.h"

namespace Lintel {
namespace {

using AppKit::NSControlStateValue;
using AppKit::NSControlStateValueMixed;
using AppKit::NSControlStateValueOff;
using AppKit::NSControlStateValueOn;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using test::CGRecordedCall;

// A cell whose style has a bezel image of a chosen size for the default state, and the
// alignment insets of its control's choosing.
struct SizedBezelCell : StyledButtonCell {
    // Shared by every SizedBezelCell, so changing it after buttons exist changes what those
    // buttons report, as the sizing test's last check relies on.
    static inline std::shared_ptr<ButtonCellStyle> fixture;
    std::shared_ptr<ButtonCellStyle> classStyle() const override { return fixture; }
};

struct SizedBezelButton : StyledButton {
    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<SizedBezelCell>(); }
};

// A cell that reports itself invalid; its control state comes out 128 above the plain enabled
// value of 1.
struct InvalidCell : StyledButtonCell, Validating {
    bool isValid() const override { return false; }
};

using StyledButtons = test::ControlTest;

TEST_F(StyledButtons, deriveTheirStateFromTheCellShowingTheValueOnlyWhenTheCellShowsIt)
{
    const struct {
        const char* name;
        bool showsState;
        NSControlStateValue state;
        bool enabled;
        bool highlighted;
        bool selected;
        std::int64_t expected;
    } rows[] = {
        {"onNotShown", false, NSControlStateValueOn, true, false, false, 1},
        {"onShown", true, NSControlStateValueOn, true, false, false, 33},
        {"mixedShown", true, NSControlStateValueMixed, true, false, false, 65},
        {"disabledHighlightedIsNotHighlighted", false, NSControlStateValueOff, false, true, false, 3},
        {"selectedMixedEnabled", true, NSControlStateValueMixed, true, false, true, 69},
        {"pressedOn", true, NSControlStateValueOn, true, true, false, 41},
    };
    // Each row builds a fresh cell, so no flag carries over from one row to the next.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto cell = AppKit::makeTextCell<StyledButtonCell>("OK");
        cell->setShowsStateBy(row.showsState ? AppKit::NSContentsCellMask : AppKit::NSNoCellMask);
        cell->setState(row.state);
        cell->setEnabled(row.enabled);
        cell->setHighlighted(row.highlighted);
        cell->setSelected(row.selected);
        EXPECT_EQ(cell->controlState().rawValue, row.expected);
    }
    EXPECT_EQ(AppKit::makeTextCell<InvalidCell>("")->controlState().rawValue, 1 + 128);
    // A new StyledButtonCell highlights by no cell mask.
    EXPECT_EQ(AppKit::makeTextCell<StyledButtonCell>("")->highlightsBy(), AppKit::NSNoCellMask);
}

TEST_F(StyledButtons, sizeThemselvesFromTheBezelImageOrTheirFixedWidth)
{
    SizedBezelCell::fixture = std::make_shared<ButtonCellStyle>();
    SizedBezelCell::fixture->setBezelImages({{StyledControlState::defaultState, test::sizedImage("bezel", {60, 22})}});
    const auto plain = AppKit::make<SizedBezelButton>(CGRect{});
    plain->setTitle("OK");
    const CGSize base = plain->NSButton::intrinsicContentSize();
    // The width is the larger of the plain button's width and the bezel's 60 points, and the
    // height is the bezel's 22.
    EXPECT_EQ(plain->intrinsicContentSize(), (CGSize{std::max<double>(base.width, 60), 22}));

    // A fixed width of 80 overrides the width a long title would need, while the height still
    // comes from the 22-point bezel.
    const auto fixed = StyledButton::make<SizedBezelButton>(CGRect{}, 80);
    fixed->setTitle("A much longer title than eighty points");
    EXPECT_EQ(fixed->intrinsicContentSize(), (CGSize{80, 22}));

    fixed->setBordered(false);
    // Without a border the width stays fixed at 80, but the height falls back to the plain
    // button's own height.
    EXPECT_EQ(fixed->intrinsicContentSize(), (CGSize{80, fixed->NSButton::intrinsicContentSize().height}));

    // Clearing the fixture's images affects the button already made, because classStyle returns
    // the shared fixture.
    SizedBezelCell::fixture->setBezelImages({});
    EXPECT_EQ(plain->intrinsicContentSize(), base) << "no bezel image falls back to the button's size";
}

TEST_F(StyledButtons, placeTheTitleInsideTheirInsetsCentredOnTheBounds)
{
    const auto cell = AppKit::makeTextCell<StyledButtonCell>("OK");
    const CGRect bounds{{0, 0}, {100, 31}};
    // The button cell's title rectangle is the whole (inset) rectangle: 31 high, centred at 15.5.
    EXPECT_EQ(cell->titleRectForBounds(bounds), (CGRect{{0, 0}, {100, 31}}));
    cell->setImage(test::sizedImage("icon", {10, 9}));
    // The 9-high image is centred on the 31-high bounds: 15.5 - 4.5 = 11.
    EXPECT_EQ(cell->imageRectForBounds(bounds), (CGRect{{0, 11}, {10, 9}})) << "round(15.5 - 4.5) = 11";
    cell->setVerticallyCenterTitle(false);
    EXPECT_EQ(cell->titleRectForBounds(bounds), (CGRect{{14, 0}, {86, 31}})) << "the button cell's rectangle as it is";
}

TEST_F(StyledButtons, checkBoxesPutTheMarkTwoPointsLeftAndTheTitleAfterIt)
{
    const auto box = AppKit::make<StyledCheckBox>(CGRect{{0, 0}, {120, 30}});
    box->setTitle("Loop");
    auto* cell = box->styledCell();
    EXPECT_EQ(cell->highlightsBy(), AppKit::NSNoCellMask) << "configure() undoes the cell's";
    EXPECT_EQ(cell->showsStateBy(), AppKit::NSContentsCellMask);
    // The 16-point mark sits two points left of the bounds and is centred vertically in the
    // 30-high box: (30 - 16) / 2 = 7.
    EXPECT_EQ(cell->imageRectForBounds(box->bounds()), (CGRect{{-2, 7}, {16, 16}}));
    // "Loop" in the 10-point medium style font: 4 x 6 = 24 by 10.
    EXPECT_EQ(cell->titleRectForBounds(box->bounds()), (CGRect{{16, 10}, {24, 10}}));
    // The focus ring is bounded by the mark alone, not by the title.
    EXPECT_EQ(cell->focusRingMaskBoundsForFrame(box->bounds(), *box), cell->imageRectForBounds(box->bounds()));
}

TEST_F(StyledButtons, aCheckBoxGoesFromMixedToOnToOffAndDrawsTheMarkOfItsState)
{
    const auto box = AppKit::make<StyledCheckBox>(CGRect{{10, 10}, {120, 22}});
    box->setBordered(false);
    // The box starts mixed; one click makes it on and the next makes it off, with the drawn mark
    // checked after each step.
    box->setState(NSControlStateValueMixed);
    tester.content().addSubview(box);
    EXPECT_EQ(test::imagesDrawn(tester.record()), std::vector<std::string>{"lui-checkbox-mixed"});
    tester.click(*box);
    EXPECT_EQ(box->state(), NSControlStateValueOn);
    EXPECT_EQ(test::imagesDrawn(tester.record()), std::vector<std::string>{"lui-checkbox-on"});
    tester.click(*box);
    EXPECT_EQ(box->state(), NSControlStateValueOff);
    // Once disabled, the mark is drawn at half alpha.
    box->setEnabled(false);
    const auto calls = tester.record();
    ASSERT_NE(test::drawingOf(calls, "lui-checkbox"), nullptr);
    EXPECT_EQ(test::drawingOf(calls, "lui-checkbox")->alpha, 0.5);
}

TEST_F(StyledButtons, drawTheBezelFadedOnlyWhenDisabledAndTheImageWhenPressedToo)
{
    const auto button = AppKit::make<StyledButton>(CGRect{{10, 10}, {80, 24}});
    button->setImage(test::sizedImage("icon", {8, 8}));
    tester.content().addSubview(button);
    const auto fractions = [&] {
        const auto calls = tester.record();
        // The bezel is looked up by the image name the current state should use; a missing drawing
        // yields -1, so the comparison fails instead of crashing.
        const auto* bezel = test::drawingOf(calls, button->isEnabled() ? (button->isHighlighted() ? "lui-button-down" : "lui-button") : "lui-button");
        const auto* icon = test::drawingOf(calls, "icon");
        return std::pair{bezel ? bezel->alpha : -1, icon ? icon->alpha : -1};
    };
    EXPECT_EQ(fractions(), (std::pair{1.0, 1.0}));
    // While pressed, only the icon fades to half alpha; once disabled, both the bezel and the icon
    // do.
    button->highlight(true);
    EXPECT_EQ(fractions(), (std::pair{1.0, 0.5}));
    button->highlight(false);
    button->setEnabled(false);
    EXPECT_EQ(fractions(), (std::pair{0.5, 0.5}));
}

TEST_F(StyledButtons, placeImagesByTheirScaling)
{
    const CGRect frame{{0, 0}, {31, 20}};
    const CGSize size{10, 10};
    // The 10 by 10 image already fits the 31 by 20 frame, so both proportional scalings keep its
    // size at the origin, and axesIndependently stretches it over the whole frame.
    EXPECT_EQ(detail::placedImageRect(size, frame, AppKit::NSImageScaling::proportionallyDown), (CGRect{{0, 0}, size}));
    EXPECT_EQ(detail::placedImageRect(size, frame, AppKit::NSImageScaling::proportionallyUpOrDown), (CGRect{{0, 0}, size}));
    EXPECT_EQ(detail::placedImageRect(size, frame, AppKit::NSImageScaling::axesIndependently), frame);
    // With no scaling the image is centred: (31 - 10) / 2 = 10.5 rounds to 11, and (20 - 10) / 2 =
    // 5.
    EXPECT_EQ(detail::placedImageRect(size, frame, AppKit::NSImageScaling::none), (CGRect{{11, 5}, size})) << "10.5 rounds away from zero";
    // An out-of-range scaling value ends the process with this message; EXPECT_DEATH runs the call
    // in a child process.
    EXPECT_DEATH(detail::placedImageRect(size, frame, static_cast<AppKit::NSImageScaling>(7)), "Unhandled image scaling value");
}

TEST_F(StyledButtons, drawTheirRingOnlyWithTheKeyboardInTheKeyWindow)
{
    const auto button = AppKit::make<StyledButton>(CGRect{{10, 10}, {80, 24}});
    const auto other = AppKit::make<StyledButton>(CGRect{{10, 50}, {80, 24}});
    tester.content().addSubview(button);
    tester.content().addSubview(other);
    // Collects fills and strokes only, since the ring is drawn with those two kinds of call.
    const auto ring = [&]() -> std::vector<CGRecordedCall> {
        std::vector<CGRecordedCall> found;
        for (const auto& call : tester.record())
            if (call.kind == CGRecordedCall::Kind::fill || call.kind == CGRecordedCall::Kind::stroke)
                found.push_back(call);
        return found;
    };
    EXPECT_TRUE(ring().empty());
    tester.window().makeFirstResponder(button);
    const auto drawn = ring();
    // The ring is a fill in the highlight colour at 0.3 alpha, followed by a 2-wide stroke in the
    // full colour.
    ASSERT_EQ(drawn.size(), 2u);
    const auto focus = AppKit::NSColor::named(ColorResources::highlightSystem())->cgColor();
    EXPECT_EQ(drawn[0].kind, CGRecordedCall::Kind::fill);
    EXPECT_EQ(drawn[0].color, AppKit::NSColor(focus).withAlphaComponent(0.3)->cgColor());
    EXPECT_EQ(drawn[1].kind, CGRecordedCall::Kind::stroke);
    EXPECT_EQ(drawn[1].color, focus);
    EXPECT_EQ(drawn[1].lineWidth, 2);
    EXPECT_EQ(drawn[1].path.boundingBox(), (CGRect{{1, 1}, {78, 22}})) << "the bounds inset by a point";
    EXPECT_EQ(test::drawingOf(tester.record(), "focus ring"), nullptr) << "the platform's own ring never shows";

    // Once another window is key, the ring vanishes; making the test window key again and moving
    // the keyboard to the other button brings back exactly one ring of two calls.
    std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {10, 10}}, AppKit::NSWindowStyleMask::titled)->makeKey();
    EXPECT_TRUE(ring().empty()) << "the window is not key";
    tester.window().makeKey();
    tester.window().makeFirstResponder(other);
    EXPECT_EQ(ring().size(), 2u) << "only the button with the keyboard";
}

} // namespace
} // namespace Lintel
