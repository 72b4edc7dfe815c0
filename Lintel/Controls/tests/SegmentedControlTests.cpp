/*
 * Tests how StyledSegmentedCell sizes and draws the segments of a three-segment control labelled
 * "Mix", "Osc" and "Env", with "Osc" selected, inside the tester's window. The fixture's control
 * swaps in ScriptedHighlightCell through cellClass. This lets a test force one segment's highlight
 * state and read both the state value and the bezel image the cell derives from it. Drawing is
 * checked through the tester's record of graphics calls. Images, strokes and text runs are tied to
 * segments by comparing them with the cell's segment frames.
 */
#include "ControlTesting.h"

#include "Lintel/Controls/StyledSegmentedControl.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"

#include <cmath>

namespace Lintel {
namespace {

using CoreGraphics::CGRect;

// A cell that reports one segment in a highlight state of the test's choosing.
struct ScriptedHighlightCell : StyledSegmentedCell {
    // Only the scripted segment is overridden. While scriptedSegment is -1, no segment matches and
    // every segment falls through to the base cell.
    long segmentHighlightState(long segment) const override
    {
        return segment == scriptedSegment ? scriptedState : StyledSegmentedCell::segmentHighlightState(segment);
    }
    long scriptedSegment = -1;
    long scriptedState = 1;
};

struct ScriptedSegmentedControl : StyledSegmentedControl {
    // The control builds its cell from this class, which is what makes the static_cast in cell()
    // hold.
    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<ScriptedHighlightCell>(); }
};

class StyledSegments : public test::ControlTest {
protected:
    StyledSegments()
    {
        control->setSegmentCount(3);
        control->setLabel("Mix", 0);
        control->setLabel("Osc", 1);
        control->setLabel("Env", 2);
        control->setSelectedSegment(1);
        tester.content().addSubview(control);
    }
    // The downcast relies on cellClass above and is not checked.
    ScriptedHighlightCell& cell() { return static_cast<ScriptedHighlightCell&>(*control->cell()); }
    std::vector<CGRect> frames() { return cell().segmentFrames(control->bounds()); }
    // The image drawn in each segment, left to right.
    std::vector<std::string> tabs()
    {
        const std::vector<CGRect> segments = frames();
        std::vector<std::string> names(segments.size());
        // An image call is assigned to the segment whose frame contains its horizontal middle at y
        // 1. A later image in the same segment overwrites an earlier name, so the last one drawn
        // wins. A segment with no image keeps an empty string.
        for (const auto& call : tester.record())
            for (std::size_t segment = 0; segment < segments.size(); ++segment)
                if (call.kind == test::CGRecordedCall::Kind::image && segments[segment].contains(CoreGraphics::CGPoint{call.rect.midX(), 1}))
                    names[segment] = call.imageName;
        return names;
    }

    std::shared_ptr<ScriptedSegmentedControl> control = AppKit::make<ScriptedSegmentedControl>(CGRect{{10, 10}, {200, 30}});
};

TEST_F(StyledSegments, drawEachSegmentInTheImageOfItsOwnState)
{
    const struct {
        const char* name;
        bool enabled;
        // This value is fed to the scripted cell unchanged; whether it counts as pressed is up to
        // the base cell's handling of it.
        long highlight; // of segment 1, the selected one
        bool hideSelection;
        // The expected raw value of segmentState(1), compared as a whole number.
        std::int64_t state;
        const char* image;
    } rows[] = {
        {"selectionHiddenWhenCreated", true, 4, true, 1, "lui-window-tab"},
        {"selectionShown", true, 4, false, 5, "lui-window-tab-selected"},
        {"pressed", true, 2, true, 9, "lui-window-tab-down"},
        {"pressedAndSelectedTakesTheSelectedEntryStoredFirst", true, 3, false, 13, "lui-window-tab-selected"},
        {"pressedInTheFifthState", true, 5, true, 9, "lui-window-tab-down"},
        {"outsideTheFiveStatesNeverPressed", true, 7, true, 1, "lui-window-tab"},
        {"disabledFallsBackToTheDefault", false, 1, true, 3, "lui-window-tab"},
    };
    // Every row sets enabled, selection hiding and the scripted highlight before reading, so no
    // row depends on the rows run before it on the same control.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        control->setEnabled(row.enabled);
        control->setHideSelection(row.hideSelection);
        cell().scriptedSegment = 1;
        cell().scriptedState = row.highlight;
        EXPECT_EQ(cell().segmentState(1).rawValue, row.state);
        const auto drawn = tabs();
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[1], row.image);
    }
}

TEST_F(StyledSegments, areAsTallAsTheirImageCentredOnTheirFrame)
{
    const auto image = StyledSegmentedCell::style()->bezelImageFor(StyledControlState::defaultState);
    ASSERT_NE(image, nullptr);
    const double height = image->size().height;
    // A 30-high frame has its middle at 15, so the segment's top is round(15 - height / 2); for a
    // 22-high image that gives 4, and the segment keeps the frame's full 80 width.
    EXPECT_EQ(cell().segmentRect(0, {{0, 0}, {80, 30}}), (CGRect{{0, std::round(15 - height / 2)}, {80, height}}));
    // The intrinsic height is the taller of the bezel image and the base control's own intrinsic
    // height.
    EXPECT_EQ(control->intrinsicContentSize().height, std::max(height, control->NSSegmentedControl::intrinsicContentSize().height));
}

TEST_F(StyledSegments, sizeALabelledSegmentToItsLabelInTheCellsFontPlusThePadding)
{
    // A width of 10 set on a labelled segment gives way to the width measured from the label.
    control->setWidth(10, 0);
    // "Mix" in the cell's 13-point font: 3 x 7.8 = 23.4, plus 21 + 21.
    EXPECT_DOUBLE_EQ(control->widthForSegment(0), 23.4 + 42);
    control->setSegmentCount(4);
    control->setWidth(10, 3);
    // Segment 3 has no label, so the width set on it stands unchanged.
    EXPECT_EQ(control->widthForSegment(3), 10) << "no label keeps the width";
}

TEST_F(StyledSegments, drawTheRingAroundTheKeySegmentWhileTheControlHasTheKeyboard)
{
    const auto strokes = [&] {
        std::vector<CGRect> found;
        for (const auto& call : tester.record())
            if (call.kind == test::CGRecordedCall::Kind::stroke)
                found.push_back(call.path.boundingBox());
        return found;
    };
    // Before the control takes the keyboard, nothing is stroked, yet the focus-ring mask already
    // reports segment 0's rectangle.
    EXPECT_TRUE(strokes().empty());
    EXPECT_EQ(cell().focusRingMaskBoundsForFrame({}, *control), cell().segmentRect(0, frames()[0]));
    tester.window().makeFirstResponder(control);
    // Another window becoming key checks that the ring still draws while the control's own window
    // is not key.
    std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {10, 10}}, AppKit::NSWindowStyleMask::titled)->makeKey();
    const auto ring = strokes();
    ASSERT_EQ(ring.size(), 1u) << "also in a window that is not key";
    EXPECT_EQ(ring[0], cell().segmentRect(1, frames()[1]).insetBy(2, 2)) << "the selected segment took the keyboard";
}

TEST_F(StyledSegments, theRingFollowsClicksSoSpaceActsOnTheSegmentRinged)
{
    // Returns the segment whose rectangle, inset by 2, matches a stroke's bounding box, or -1 when
    // no stroke matches any segment.
    const auto ringAround = [&] {
        for (const auto& call : tester.record())
            if (call.kind == test::CGRecordedCall::Kind::stroke)
                for (std::size_t segment = 0; segment < 3; ++segment)
                    if (call.path.boundingBox() == cell().segmentRect(static_cast<long>(segment), frames()[segment]).insetBy(2, 2))
                        return static_cast<long>(segment);
        return -1L;
    };
    tester.click(*control, {frames()[2].midX(), 15});
    EXPECT_EQ(ringAround(), 2) << "Env, clicked";
    tester.click(*control, {frames()[0].midX(), 15});
    EXPECT_EQ(ringAround(), 0) << "then Mix";
    // Right arrow moves the ring from "Mix" to "Osc", and space then selects the segment the ring
    // is on.
    tester.press(AppKit::NSEventSpecialKey::rightArrow);
    tester.press(" ");
    EXPECT_EQ(control->selectedSegment(), 1) << "Space acts on the segment ringed";
    EXPECT_EQ(ringAround(), 1);
}

TEST_F(StyledSegments, labelTheSegmentsInTheStylesFontAndTheStatesColour)
{
    // With the selection shown, segment 1 is drawn in the selected text colour while the others
    // use the plain one.
    control->setHideSelection(false);
    const auto style = StyledSegmentedCell::style();
    auto runs = test::textDrawn(tester.record());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text.fontSize, 12);
    EXPECT_EQ(runs[0].color, style->textColor()->cgColor());
    EXPECT_EQ(runs[1].color, style->selectedTextColor()->cgColor());
    // Disabling changes the text colour to the disabled one, while the images below must keep full
    // alpha.
    control->setEnabled(false);
    runs = test::textDrawn(tester.record());
    EXPECT_EQ(runs[0].color, style->disabledTextColor()->cgColor());
    for (const auto& call : tester.record()) {
        if (call.kind == test::CGRecordedCall::Kind::image) {
            EXPECT_EQ(call.alpha, 1) << "disabled segments are not faded";
        }
    }
}

} // namespace
} // namespace Lintel
