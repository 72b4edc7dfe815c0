/*
 * Tests KnobControl hosted in a 100 by 100 view: which frame it shows for a value, and which
 * begin, change and end events drags, reset clicks and interrupted gestures send to the parameter.
 * Each test builds a KnobTest, drives the pointer through its HostingTester and compares the
 * fixture's recorded events with the expected sequence. The knob under test takes 6 points of
 * movement before a drag starts, moves 0.005 of its travel per point and has 51 frames.
 */
#include "Festoon/FestoonDialsCore/KnobControl.h"
#include "Festoon/FestoonCore/tests/support/ParameterFixture.h"

#include "SwiftUI/Text.h"
#include "SwiftUI/testing/HostingTester.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Festoon {
namespace {

using namespace AudioToolbox;
using namespace testing;
using ::testing::ElementsAre;
using SwiftUI::Binding;
using SwiftUI::HostingTester;
using SwiftUI::View;

// A knob whose frames are texts naming their index, 56 by 64 points, in the middle of the host.
View knob(const std::shared_ptr<AudioParameter>& param)
{
    // The numbers go in the slots where LargeDial passes its minimum drag, drag scale factor and
    // frame count. At 0.005 per point, 200 points cover the whole travel, so 20 points move it by
    // 0.1.
    return KnobControl(Binding<std::shared_ptr<AudioParameter>>::constant(param), 6, 0.005f, 51,
                       [](int index) { return SwiftUI::Text("frame " + std::to_string(index)).frame(56, 64); });
}

struct KnobTest : ParameterFixture {
    // The maker defaults to knob; the hiding test passes a view that drops the knob. A 100 by 100
    // host puts the knob's middle at centre.
    explicit KnobTest(std::shared_ptr<AudioParameter> parameter, std::function<View(std::shared_ptr<AudioParameter>)> make = knob)
        : ParameterFixture(std::move(parameter))
        , tester(make(param), {100, 100})
    {}

    // The frame shown, by its text.
    bool shows(int frame) const { return tester.findText("frame " + std::to_string(frame)).has_value(); }

    // Declared after the ParameterFixture base, which is built first, so param is already set when
    // tester is made from it.
    HostingTester tester;
    const SwiftUI::CGPoint centre{50, 50};
};

// The frame index is position times 50 plus 1: value 0 gives frame 1, 50 gives 0.5 * 50 + 1 = 26,
// and 100 gives 51.
TEST(KnobControl, showsTheFrameOfTheValueAtTheEndsAndTheMiddle)
{
    KnobTest knob(makeParameter(kAudioUnitParameterUnit_Generic, 0, 100, 0));
    EXPECT_TRUE(knob.shows(1));
    knob.setValue(50);
    EXPECT_TRUE(knob.shows(26));
    knob.setValue(100);
    EXPECT_TRUE(knob.shows(51));
}

// A 5-point move stays under the 6-point minimum, so no begin is sent and the parameter is never
// marked as being edited.
TEST(KnobControl, sendsNothingForADragShortOfSixPoints)
{
    KnobTest knob(makeParameter(kAudioUnitParameterUnit_Generic, 0, 100, 0));
    knob.tester.press(knob.centre);
    knob.tester.moveTo({50, 45});
    knob.tester.release({50, 45});
    EXPECT_TRUE(knob.events().empty());
    EXPECT_FALSE(knob.param->isBeingInteractivelyEdited());
}

// The first 6-point move only crosses the threshold: it sends touch(0) and no change, so those
// points add nothing to the value. 20 more points give 20 * 0.005 = 0.1 of 0..100, which is 10. 80
// further points make 0.5 in all, which is 50 and frame 26.
TEST(KnobControl, dragSendsOneBeginAChangePerStepScaledPerPointAndOneEnd)
{
    KnobTest knob(makeParameter(kAudioUnitParameterUnit_Generic, 0, 100, 0));
    knob.tester.press(knob.centre);
    knob.tester.moveTo({50, 44});
    EXPECT_TRUE(knob.param->isBeingInteractivelyEdited());
    knob.tester.moveTo({50, 24});  // 20 points up: 0.1 of the travel
    knob.tester.moveTo({50, -56}); // 80 more: half the travel from the bottom in all
    knob.tester.release({50, -56});
    EXPECT_THAT(knob.events(), ElementsAre(touch(0), change(10), change(50), release(50)));
    EXPECT_FALSE(knob.param->isBeingInteractivelyEdited());
    EXPECT_TRUE(knob.shows(26));
}

// Starting at 90 shows frame 0.9 * 50 + 1 = 46. A 400-point drag asks for two whole travels, but
// the value stops at 100. The eight moves produce a single change, so a clamped value that repeats
// is not sent again.
TEST(KnobControl, dragPastTheTopStaysAtTheTop)
{
    KnobTest knob(makeParameter(kAudioUnitParameterUnit_Generic, 0, 100, 90));
    knob.tester.drag(*knob.tester.findText("frame 46"), 0, -400, 8);
    EXPECT_THAT(knob.events(), ElementsAre(touch(90), change(100), release(100)));
    EXPECT_TRUE(knob.shows(51));
}

// In a 0..2 range a 30-point step is 0.15 of the travel, or 0.3 of the value. The hidden value
// runs 0.3, 0.6, 0.9, 1.2, 1.5, 1.8, but a change goes out only when its whole value moves, first
// to 1 and then to 2.
TEST(KnobControl, dragOfAnIndexedParameterSendsWholeValuesWhileTheHiddenValueMovesSmoothly)
{
    KnobTest knob(makeParameter(kAudioUnitParameterUnit_Indexed, 0, 2, 0));
    knob.tester.press(knob.centre);
    knob.tester.moveTo({50, 44});
    for (int step = 1; step <= 6; ++step) // 30 points a step: 0.3 of the value
        knob.tester.moveTo({50, 44 - 30.0 * step});
    knob.tester.release({50, 44 - 180.0});
    EXPECT_THAT(knob.events(), ElementsAre(touch(0), change(1), change(2), release(2)));
}

// 100 points past the threshold is half the travel. On a logarithmic 20..20000 range that is the
// geometric mean, sqrt(20 * 20000), about 632.4555.
TEST(KnobControl, dragOfALogarithmicParameterFollowsItsTravel)
{
    KnobTest knob(makeParameter(kAudioUnitParameterUnit_Hertz, 20, 20000, 20, "Level", AudioParameter::ValueIncrement::logarithmic()));
    knob.tester.press(knob.centre);
    knob.tester.moveTo({50, 44});
    knob.tester.moveTo({50, -56});
    knob.tester.release({50, -56});
    ASSERT_EQ(knob.events().size(), 3u);
    EXPECT_NEAR(knob.events()[1].value, 632.4555f, 0.01f);
}

TEST(KnobControl, resetsToTheDefaultWithOneChangeOnADoubleClickOrAnOptionClick)
{
    KnobTest knob(makeParameter(kAudioUnitParameterUnit_Indexed, -3, 3, -1));
    for (const auto& reset : std::vector<std::function<void(HostingTester&, const SwiftUI::FoundView&)>>{
             [](HostingTester& tester, const SwiftUI::FoundView& view) { tester.doubleClick(view); },
             [](HostingTester& tester, const SwiftUI::FoundView& view) { tester.optionClick(view); }}) {
        knob.setValue(2);
        reset(knob.tester, *knob.tester.findText("frame 43"));
        EXPECT_THAT(knob.events(), ElementsAre(change(-1)));
        EXPECT_EQ(knob.param->value(), -1);
    }
    knob.setValue(2);
    knob.tester.click(knob.centre);
    EXPECT_TRUE(knob.events().empty()) << "a plain click sends nothing";
}

// Losing the mouse mid-drag must still send release at the last value and clear the editing flag.
TEST(KnobControl, dragThatIsCancelledStillEndsTheEdit)
{
    KnobTest knob(makeParameter(kAudioUnitParameterUnit_Generic, 0, 100, 0));
    knob.tester.press(knob.centre);
    knob.tester.moveTo({50, 44});
    knob.tester.moveTo({50, 24});
    knob.tester.loseMouse();
    EXPECT_THAT(knob.events(), ElementsAre(touch(0), change(10), release(10)));
    EXPECT_FALSE(knob.param->isBeingInteractivelyEdited());
}

// Shows the knob only while the value is below 50.
struct HidingKnob {
    std::shared_ptr<AudioParameter> param;
    // Once the value reaches 50 the knob leaves the view tree in the middle of the drag.
    View body() const { return param->value() < 50 ? knob(param) : SwiftUI::Text("hidden"); }
};

// The drag to 50 removes the knob, yet the edit is still expected to end with release(50).
TEST(KnobControl, dragWhoseKnobGoesAwayStillEndsTheEdit)
{
    KnobTest knob(makeParameter(kAudioUnitParameterUnit_Generic, 0, 100, 0), [](auto param) { return View(HidingKnob{param}); });
    knob.tester.press(knob.centre);
    knob.tester.moveTo({50, 44});
    knob.tester.moveTo({50, -56});
    EXPECT_TRUE(knob.tester.findText("hidden"));
    EXPECT_THAT(knob.events(), ElementsAre(touch(0), change(50), release(50)));
    EXPECT_FALSE(knob.param->isBeingInteractivelyEdited());
}

// The dummy parameter's range is empty, so frame 1 shows and a drag sends only touch and release,
// with no change.
TEST(KnobControl, ofAnEmptyRangeShowsTheFirstFrameAndSendsOnlyItsOneValue)
{
    KnobTest knob(AudioParameter::dummyParam());
    EXPECT_TRUE(knob.shows(1));
    knob.tester.drag(*knob.tester.findText("frame 1"), 0, -100);
    EXPECT_THAT(knob.events(), ElementsAre(touch(0), release(0)));
}

} // namespace
} // namespace Festoon
