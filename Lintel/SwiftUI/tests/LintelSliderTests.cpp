/*
 * Tests LintelSliderGeometry, which places the fill and knobs from a model and a width, and the
 * LintelSlider view driven by mouse events in a 200 by 24 host. Each hosted model logs its start,
 * ongoing and complete callbacks as 's', 'o' and 'c' calls, so a test can check the exact sequence
 * a press, drag or click produces. The slider's images come from the built application bundle, set
 * up before each test and cleared after it. Image frames and rendered pixels check the fill, the
 * field behind the slider and the icon sizing.
 */
#include "Lintel/SwiftUI/LintelSlider.h"
#include "Lintel/SwiftUI/LintelSliderGeometry.h"

#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Styles/tests/support/BuiltApplication.h"

#include "AppKit/NSEvent.h"
#include "SwiftUI/testing/HostingTester.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace Lintel {
namespace {

using namespace SwiftUI;
using Behaviour = SliderIconClickBehaviour;

TEST(LintelSliderGeometry, placesFillAndKnobsByValueOrByStartingValues)
{
    const struct {
        std::vector<double> starting;
        double width;
        double fill, knobX, knobOpacity;
        std::optional<double> firstFaded;
    } cases[] = {
        {{5}, 100, 50, 50, 1, std::nullopt},
        {{0}, 100, 16, 8, 1, std::nullopt},
        {{10}, 100, 100, 92, 1, std::nullopt},
        {{5}, 10, 0, 0, 1, std::nullopt},
        {{}, 100, 0, 8, 0.3, std::nullopt},
        {{2, 5, 10}, 100, 0, 20, 0.3, 50},
        {{2, 5, 10}, 10, 0, 0, 0.3, std::nullopt},
        {{1, 2, 3, 4, 5, 6}, 100, 100, 10, 0, std::nullopt},
    };
    // The knob is centred at the value's fraction of the width but kept 8 from each end (0 gives
    // 8, 10 gives 92, 2 gives 20); mixed values fade it to 0.3 and draw no fill; six values hide
    // it and fill the whole width; a width of 10 gives 0 throughout.
    for (const auto& c : cases) {
        const LintelSliderModel model(c.starting, 0, 0, 10, 1, Behaviour::maxMin);
        const LintelSliderGeometry geometry{model, c.width};
        EXPECT_EQ(geometry.fillWidth(), c.fill) << c.starting.size() << " values, width " << c.width;
        EXPECT_EQ(geometry.knobX(), c.knobX) << c.starting.size() << " values, width " << c.width;
        EXPECT_EQ(geometry.knobOpacity(), c.knobOpacity) << c.starting.size() << " values";
        // For {2, 5, 10} the second value, 5, sits at 50 of 100 as a faded knob.
        EXPECT_EQ(geometry.fadedKnobX(1), c.firstFaded) << c.starting.size() << " values, width " << c.width;
    }
}

// A slider 200 wide: its track runs from x 16 to 184 (168 points), its knobs centred at y 12.
class LintelSliderTest : public ::testing::Test {
protected:
    static constexpr double trackX = 16;
    static constexpr double trackWidth = 168;

    // The slider's images are looked up in the main bundle, so the built application stands in for
    // it here.
    void SetUp() override { useBuiltApplicationAsMainBundle(); }
    void TearDown() override { Foundation::Bundle::setMainForTesting(nullptr); }

    // Its icons are 28 by 22 unless told otherwise: larger than their slots.
    void host(std::vector<double> starting, double minimum, double maximum, double increment,
              const Foundation::ImageResource& icon = ImageResources::organiserNavbarBack())
    {
        // The default value is 3 and icon clicks step by the increment; each call makes a fresh
        // model and tester.
        model = std::make_shared<LintelSliderModel>(std::move(starting), 3, minimum, maximum, increment, Behaviour::increment);
        model->onSlideStarted = [this](double v) { log.push_back({'s', v}); };
        model->onSlideOngoing = [this](double v) { log.push_back({'o', v}); };
        model->onSlideComplete = [this](double v) { log.push_back({'c', v}); };
        tester.emplace(LintelSlider(model, Image(icon), Image(icon)), CGSize{200, 24});
    }
    // Points are given along the track, so 0 is the track's start at x 16, and y 12 is the knobs'
    // centre.
    static CGPoint at(double trackPoint) { return {trackX + trackPoint, 12}; }

    struct Call {
        char kind;
        double value;
        friend bool operator==(const Call&, const Call&) = default;
    };
    std::shared_ptr<LintelSliderModel> model;
    std::vector<Call> log;
    std::optional<HostingTester> tester;
};

TEST_F(LintelSliderTest, aPressAwayFromTheKnobMovesItThereAndStartsTheSlide)
{
    // A range of 0…168 over a 168-point track makes one point one unit.
    host({0}, 0, 168, 1);
    tester->press(at(84));
    EXPECT_EQ(model->value(), 84);
    tester->moveTo(at(100));
    tester->release(at(100));
    // The slide starts with the pressed value, 84, not the old value 0.
    EXPECT_EQ(log, (std::vector<Call>{{'s', 84}, {'o', 100}, {'c', 100}}));
}

TEST_F(LintelSliderTest, pointsNearTheEndsSnapToTheEndsOfTheRange)
{
    host({84}, 0, 168, 1);
    // 5 points from the start snaps to 0, and 163, 5 short of the end, snaps to 168.
    tester->press(at(5));
    EXPECT_EQ(model->value(), 0);
    tester->moveTo(at(163));
    EXPECT_EQ(model->value(), 168);
    tester->moveTo(at(400));
    // Dragging past the end keeps the value at the maximum.
    tester->release(at(400));
    EXPECT_EQ(model->value(), 168);
}

TEST_F(LintelSliderTest, aKnobGrabbedOffCentreWaitsUntilTheDragHasTravelledTwentyPoints)
{
    host({84}, 0, 168, 1);
    // The grab is 3 to the right of the knob's centre at 84.
    tester->press(at(87));
    tester->moveTo(at(92));
    tester->moveTo(at(97));
    EXPECT_EQ(model->value(), 84) << "5 and 10 points travelled";
    tester->moveTo(at(99));
    // Once it follows, the knob stays 3 left of the pointer: 99 − 3 = 96.
    EXPECT_EQ(model->value(), 96) << "27 points travelled; the knob keeps the grab's offset of -3";
    tester->release(at(99));
    EXPECT_EQ(log.front(), (Call{'s', 84}));
    EXPECT_EQ(log.back(), (Call{'c', 96}));
}

TEST_F(LintelSliderTest, aKnobGrabbedAtItsCentreFollowsAtOnce)
{
    host({84}, 0, 168, 1);
    tester->press(at(84));
    tester->moveTo(at(90));
    EXPECT_EQ(model->value(), 90);
}

TEST_F(LintelSliderTest, shiftStepsTheValueAndARepeatedStepCallsNothing)
{
    host({0}, 0, 100, 10);
    // With shift held the press at 150 of the track logs 100 × 150 / 168 as the slide's start.
    tester->press(at(150), AppKit::NSEventModifierFlagShift);
    tester->moveTo(at(0.34 * trackWidth));
    // 0.34 × 168 is 57.12, about 34 of the 0…100 range, which steps down to 30.
    EXPECT_EQ(model->value(), 30);
    tester->moveTo(at(0.34 * trackWidth + 1));
    // A move that stays within the same step of 30 adds no ongoing call.
    EXPECT_EQ(log, (std::vector<Call>{{'s', 100.0 * 150 / trackWidth}, {'o', 30}}));
    tester->release(at(57));
}

TEST_F(LintelSliderTest, optionClickResetsWithoutStartingASlide)
{
    host({50}, 0, 100, 10);
    tester->click(at(20), AppKit::NSEventModifierFlagOption);
    EXPECT_EQ(model->value(), 3);
    // Option-click sets the default 3 and reports only a completion.
    EXPECT_EQ(log, (std::vector<Call>{{'c', 3}}));
}

TEST_F(LintelSliderTest, mixedShowsFadedKnobsUpToFiveValuesAndAFullFillBeyond)
{
    host({0, 50, 100}, 0, 100, 10);
    // Three values show the knob at index 0 and two faded knobs, so no handle at index 3.
    EXPECT_FALSE(tester->findImage("lui-customslider-handle", 3)) << "knob 0 and two faded knobs";
    EXPECT_TRUE(tester->findImage("lui-customslider-handle", 2));
    host({0, 10, 20, 30, 40, 50}, 0, 100, 10);
    // Six values: the fill is centred on the track, spanning it, and no second handle is drawn.
    EXPECT_EQ(tester->findImage("lui-customslider-on")->center().x, trackX + trackWidth / 2) << "the fill spans the track";
    EXPECT_FALSE(tester->findImage("lui-customslider-handle", 1));
}

TEST_F(LintelSliderTest, theIconsStepTheValue)
{
    host({50}, 0, 100, 10);
    // The left icon at x 9 steps 50 down to 40; the right one at x 191 steps up.
    tester->click(CGPoint{9, 12});
    tester->click(CGPoint{191, 12});
    tester->click(CGPoint{191, 12});
    EXPECT_EQ(model->value(), 60);
    EXPECT_EQ(log, (std::vector<Call>{{'c', 40}, {'c', 50}, {'c', 60}}));
}

TEST_F(LintelSliderTest, stretchesItsFillFromTheTracksStartToTheKnobAndItsFieldUnderTheWholeSlider)
{
    host({50}, 0, 100, 10);
    // At 50 of 0…100 the fill runs half of the 168-point track, 84, from its start; the field
    // reaches 2 past each side of the host.
    EXPECT_EQ(tester->findImage("lui-customslider-on")->frame, (CGRect{{trackX, 4}, {84, 16}}));
    EXPECT_EQ(tester->findImage("lui-textfield")->frame, (CGRect{{-2, 0}, {204, 24}}));

    // At 2x along the track's middle: lit up to the knob, unlit beyond it.
    const auto bitmap = tester->bitmap(2);
    const auto lit = [&](double x) {
        // Pixels are at 2x, so row 24 is the track's middle at y 12; a pixel counts as lit when
        // its blue is over 60 above its red.
        const CoreGraphics::CGBitmapContext::Pixel pixel = bitmap->pixel(static_cast<int>(x * 2), 24);
        return pixel.blue > pixel.red + 60;
    };
    for (const double x : {4.0, 40.0, 70.0})
        EXPECT_TRUE(lit(trackX + x)) << x;
    for (const double x : {100.0, 160.0})
        EXPECT_FALSE(lit(trackX + x)) << x;
}

TEST_F(LintelSliderTest, scalesAnIconLargerThanItsSlotDownIntoItAndLeavesASmallerOneAsItIs)
{
    // The star is 16 points square, the disclosure triangle 9.
    host({50}, 0, 100, 10, ImageResources::organiserIconStar());
    // The 16-point star shrinks to 14 square in each icon slot, at x 2 and x 184.
    EXPECT_EQ(tester->findImage("organiser-icon-star", 0)->frame, (CGRect{{2, 5}, {14, 14}}));
    EXPECT_EQ(tester->findImage("organiser-icon-star", 1)->frame, (CGRect{{184, 5}, {14, 14}}));
    host({50}, 0, 100, 10, ImageResources::organiserIconDisclose());
    // The 9-point triangle keeps its size, centred in the slot at (9, 12): 9 − 4.5 is 4.5 and 12 −
    // 4.5 is 7.5.
    EXPECT_EQ(tester->findImage("organiser-icon-disclose")->frame, (CGRect{{4.5, 7.5}, {9, 9}}));
}

} // namespace
} // namespace Lintel
