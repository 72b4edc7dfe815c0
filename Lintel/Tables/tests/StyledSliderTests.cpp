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
    tester.drag(*slider, {50, 10}, {90, 10});
    EXPECT_EQ(callbacks, (std::vector<std::string>{"started 44.000000", "ongoing 54.000000", "ongoing 64.000000",
                                                   "ongoing 74.000000", "ongoing 84.000000", "complete 84.000000"}));
}

TEST_F(StyledSliderTest, aKeyboardChangeIsCompleteAtOnce)
{
    tester.click(*slider, {194, 10});
    callbacks.clear();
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
    EXPECT_EQ(cell().barRectFlipped(true), (CGRect{{2, 8}, {196, 4}}));
    for (const auto& [value, knob] : std::vector<GeometryCase>{{0, {{0, 4}, {12, 12}}}, {94, {{94, 4}, {12, 12}}}, {188, {{184, 4}, {12, 12}}}}) {
        SCOPED_TRACE(value);
        slider->setDoubleValue(value);
        EXPECT_EQ(cell().knobRectFlipped(true), knob);
    }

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
    EXPECT_EQ(imagesDrawn(drawn), (std::vector<std::string>{"lui-slider-alley", "lui-slider", "lui-slider-handle"}));
    // The fill's parts end where the knob's centre is: 100 points into the slider, at x 120 in the
    // window.
    CoreGraphics::CGFloat fillEnd = 0;
    for (const auto* call : calls(drawn, CGRecordedCall::Kind::image))
        if (call->imageName == "lui-slider")
            fillEnd = std::max(fillEnd, call->rect.applying(call->ctm).maxX());
    EXPECT_EQ(fillEnd, 120);

    slider->setEnabled(false);
    const auto disabled = tester.record();
    for (const auto* call : calls(disabled, CGRecordedCall::Kind::image))
        EXPECT_EQ(call->alpha, 0.5) << call->imageName;
}

TEST_F(StyledSliderTest, aFixedWidthIsTheLeastIntrinsicWidthAndTheImagesGiveTheHeight)
{
    EXPECT_EQ(slider->intrinsicContentSize(), (CoreGraphics::CGSize{AppKit::NSViewNoIntrinsicMetric, 20})) << "the base's";
    slider->fixedWidth = 50;
    EXPECT_EQ(slider->intrinsicContentSize(), (CoreGraphics::CGSize{50, 12}));
    slider->fixedWidth = 4;
    EXPECT_EQ(slider->intrinsicContentSize().width, 12) << "never narrower than the bar image";
}

} // namespace
} // namespace Lintel
