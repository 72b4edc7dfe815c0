/*
 * Checks StyledSlider and StyledScrollableSlider by driving them with the mouse, the keyboard and
 * the scroll wheel, then reading back values, callbacks, geometry and recorded drawing.
 * StyledSliderTest sets the maximum to 188, the points the knob's base position runs over, so one
 * unit of value is one point of travel. Its three callbacks append labelled strings to callbacks
 * in the order they are called. StyledScrollableSliderTest runs from 0 to 100, starting at 50, and
 * collects only completed values, so each expected value follows from the quarter-percent rule.
 */
#include "TextFieldWindow.h"

#include "Lintel/Tables/StyledSlider.h"

#include "AppKit/NSImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Lintel {
namespace {

using AppKit::NSEventSpecialKey;
using CoreGraphics::CGRect;
using CoreGraphics::CGRecordedCall;

// A slider 200 by 20 points with the library's art: a bar 12 by 4 and a 12-point knob, so the
// knob's base position runs over 188 points and the bar is 196 long from x 2.
class StyledSliderTest : public TextFieldWindow {
protected:
    StyledSliderTest()
    {
        slider->onSlideStarted = [this](double value) { callbacks.push_back("started " + std::to_string(value)); };
        slider->onSlideOngoing = [this](double value) { callbacks.push_back("ongoing " + std::to_string(value)); };
        slider->onSlideComplete = [this](double value) { callbacks.push_back("complete " + std::to_string(value)); };
        slider->setMaxValue(188);
        tester.content().addSubview(slider);
    }

    const StyledSliderCell& cell() const { return static_cast<const StyledSliderCell&>(*slider->cell()); }

    std::shared_ptr<StyledSlider> slider = AppKit::make<StyledSlider>(CGRect{{20, 20}, {200, 20}});
    std::vector<std::string> callbacks;
};

TEST_F(StyledSliderTest, aDragCallsStartedThenOngoingAtEachStepThenCompleteWithTheValueThen)
{
    // The press at x 50 gives 44, the point less half of the 12-point knob. The expected values
    // then rise by 10 to 84 at x 90, and complete repeats the last of them.
    tester.drag(*slider, {50, 10}, {90, 10});
    EXPECT_EQ(callbacks, (std::vector<std::string>{"started 44.000000", "ongoing 54.000000", "ongoing 64.000000",
                                                   "ongoing 74.000000", "ongoing 84.000000", "complete 84.000000"}));
}

TEST_F(StyledSliderTest, aKeyboardChangeIsCompleteAtOnce)
{
    // x 194 less 6 is 188, the maximum, so the keyboard checks start at the top. The callbacks
    // from the click itself are then cleared.
    tester.click(*slider, {194, 10});
    callbacks.clear();
    // 188 less 188 / 20, that is less 9.4, gives 178.6.
    tester.press(NSEventSpecialKey::leftArrow);
    EXPECT_EQ(callbacks, (std::vector<std::string>{"complete 178.600000"})) << "a twentieth of the range down";

    slider->setAction("somethingElse:");
    tester.press(NSEventSpecialKey::leftArrow);
    EXPECT_EQ(callbacks.size(), 1u) << "another action silences the callbacks";
}

struct GeometryCase {
    double value;
    CGRect knob;
};

TEST_F(StyledSliderTest, centresTheBarAndKeepsTheKnobWithinTheBarLessTwelvePoints)
{
    EXPECT_EQ(cell().knobThickness(), 12) << "the bar image's width";
    // y 8 centres the 4-point bar in the slider's 20 points: (20 - 4) / 2.
    EXPECT_EQ(cell().barRectFlipped(true), (CGRect{{2, 8}, {196, 4}}));
    // The knob's x follows the value up to 184, the bar's 196 less the 12-point knob, so the
    // maximum of 188 stops there. Its y of 4 centres 12 points within 20.
    for (const auto& [value, knob] : std::vector<GeometryCase>{{0, {{0, 4}, {12, 12}}}, {94, {{94, 4}, {12, 12}}}, {188, {{184, 4}, {12, 12}}}}) {
        SCOPED_TRACE(value);
        slider->setDoubleValue(value);
        EXPECT_EQ(cell().knobRectFlipped(true), knob);
    }

    // Set through the base cell type. The checks after show that the slider keeps reporting
    // horizontal and linear.
    static_cast<AppKit::NSSliderCell&>(*slider->cell()).setVertical(true);
    static_cast<AppKit::NSSliderCell&>(*slider->cell()).setSliderType(AppKit::NSSliderType::circular);
    EXPECT_FALSE(slider->isVertical());
    EXPECT_EQ(slider->sliderType(), AppKit::NSSliderType::linear);
    EXPECT_EQ(cell().knobRectFlipped(true), (CGRect{{184, 4}, {12, 12}})) << "still laid out across";
}

TEST_F(StyledSliderTest, drawsTheAlleyThenTheFillToTheKnobsCentreThenTheKnobAtHalfStrengthWhenDisabled)
{
    slider->setDoubleValue(94);
    const auto drawn = tester.record();
    // Order matters here: the alley is drawn under the fill, and the handle is drawn last, over
    // both.
    EXPECT_EQ(imagesDrawn(drawn), (std::vector<std::string>{"lui-slider-alley", "lui-slider", "lui-slider-handle"}));
    // The fill's parts end where the knob's centre is: 100 points into the slider, at x 120 in the
    // window.
    CoreGraphics::CGFloat fillEnd = 0;
    // Each fill part's rect is mapped through its transform into window space, and the largest
    // right edge is kept.
    for (const auto* call : calls(drawn, CGRecordedCall::Kind::image))
        if (call->imageName == "lui-slider")
            fillEnd = std::max(fillEnd, call->rect.applying(call->ctm).maxX());
    EXPECT_EQ(fillEnd, 120);

    slider->setEnabled(false);
    const auto disabled = tester.record();
    // Every image drawn while the slider is disabled must carry an alpha of 0.5.
    for (const auto* call : calls(disabled, CGRecordedCall::Kind::image))
        EXPECT_EQ(call->alpha, 0.5) << call->imageName;
}

TEST_F(StyledSliderTest, aFixedWidthIsTheLeastIntrinsicWidthAndTheImagesGiveTheHeight)
{
    EXPECT_EQ(slider->intrinsicContentSize(), (CoreGraphics::CGSize{AppKit::NSViewNoIntrinsicMetric, 20})) << "the base's";
    slider->fixedWidth = 50;
    // With a fixed width, the height comes from the 12-point images instead of the base's 20.
    EXPECT_EQ(slider->intrinsicContentSize(), (CoreGraphics::CGSize{50, 12}));
    slider->fixedWidth = 4;
    EXPECT_EQ(slider->intrinsicContentSize().width, 12) << "never narrower than the bar image";
}

// One turn of the wheel over a scrollable slider of 0 to 100 at 50: a quarter of a percent of the
// range per point of delta, the axes combined.
struct ScrollCase {
    const char* name;
    double deltaX, deltaY;
    bool inverted, rightToLeft, enabled;
    double value;
};

class StyledScrollableSliderTest : public TextFieldWindow {
protected:
    StyledScrollableSliderTest()
    {
        slider->setMaxValue(100);
        slider->setDoubleValue(50);
        slider->onSlideComplete = [this](double value) { completed.push_back(value); };
        tester.content().addSubview(slider);
    }

    std::shared_ptr<StyledScrollableSlider> slider = AppKit::make<StyledScrollableSlider>(CGRect{{20, 20}, {200, 20}});
    std::vector<double> completed;
};

TEST_F(StyledScrollableSliderTest, theWheelMovesTheValueByAQuarterPercentPerPointOnBothAxesAndCompletesAtOnce)
{
    // At 0.25 per point: 4 up adds 1, giving 51, and -2 takes 0.5. A positive deltaX lowers the
    // value left to right and raises it right to left. -4 and 4 add 1 from each axis, giving 52.
    // Inverted turns 51 into 49. 400 points would add 100, so the value is held at 100. Disabled
    // leaves it at 50 and completes nothing.
    const ScrollCase cases[] = {
        {"up", 0, 4, false, false, true, 51},
        {"down", 0, -2, false, false, true, 49.5},
        {"left lowers", 4, 0, false, false, true, 49},
        {"both axes", -4, 4, false, false, true, 52},
        {"left raises right to left", 4, 0, false, true, true, 51},
        {"inverted", 0, 4, true, false, true, 49},
        {"beyond the end", 0, 400, false, false, true, 100},
        {"disabled", 0, 4, false, false, false, 50},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The slider is shared by all cases, so its value, enabled state and direction are reset
        // before each one.
        slider->setDoubleValue(50);
        slider->setEnabled(test.enabled);
        slider->setUserInterfaceLayoutDirection(test.rightToLeft ? AppKit::NSUserInterfaceLayoutDirection::rightToLeft
                                                                 : AppKit::NSUserInterfaceLayoutDirection::leftToRight);
        completed.clear();
        tester.scrollWheel(*slider, {100, 10}, test.deltaX, test.deltaY, true, test.inverted);
        EXPECT_DOUBLE_EQ(slider->doubleValue(), test.value);
        EXPECT_EQ(completed, test.enabled ? std::vector<double>{test.value} : std::vector<double>{})
            << "each change reaches the owner at once";
    }
}

TEST_F(StyledScrollableSliderTest, aCircularCellWrapsPastEitherEndByOneStep)
{
    // A cell that reports circular is enough to switch the slider from clamping to wrapping.
    struct CircularCell : AppKit::NSSliderCell {
        AppKit::NSSliderType sliderType() const override { return AppKit::NSSliderType::circular; }
    };
    slider->setCell(AppKit::makeTextCell<CircularCell>());
    slider->setMaxValue(100);
    slider->setDoubleValue(99);
    // 8 points is +2. 99 + 2 passes 100 and lands at 0 + 2, the whole step counted from the
    // bottom, not the overshoot of 1.
    tester.scrollWheel(*slider, {100, 10}, 0, 8, true);
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 2) << "past the top: a step above the bottom";
    // -12 points is -3. 2 - 3 passes 0 and lands at 100 - 3.
    tester.scrollWheel(*slider, {100, 10}, 0, -12, true);
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 97) << "past the bottom: a step below the top";
}

TEST_F(StyledScrollableSliderTest, theWheelGoesNoFurtherThanTheSlider)
{
    struct WheelLog : AppKit::NSView {
        void scrollWheel(const AppKit::NSEvent&) override { ++turns; }
        int turns = 0;
    };
    // below sits under the slider and counts every wheel event that is passed up to it.
    const auto below = std::make_shared<WheelLog>();
    below->setFrame({{0, 0}, {300, 100}});
    slider->removeFromSuperview();
    below->addSubview(slider);
    tester.content().addSubview(below);
    slider->setEnabled(false);
    // One turn while disabled and one while enabled. Neither may reach below, and only the enabled
    // turn moves the value, to 51.
    tester.scrollWheel(*slider, {100, 10}, 0, 4, true);
    slider->setEnabled(true);
    tester.scrollWheel(*slider, {100, 10}, 0, 4, true);
    EXPECT_EQ(below->turns, 0);
    EXPECT_EQ(completed, std::vector<double>{51});
}

} // namespace
} // namespace Lintel
