/*
 * Drives gestures, buttons and menus through HostingTester's clicks and its press, move and
 * release steps. Handlers record what they see in a shared log, which the test reads once the
 * input is done. hostTarget places a 100 by 100 grey target in the middle of a 200 by 200 host, so
 * host point (100, 100) is (50, 50) in the target's own space. describe prints a DragGesture value
 * with each coordinate truncated to an integer.
 */
#include "SwiftUI/Button.h"
#include "SwiftUI/ButtonStyle.h"
#include "SwiftUI/HStack.h"
#include "SwiftUI/Color.h"
#include "SwiftUI/Menu.h"
#include "SwiftUI/MenuStyle.h"
#include "SwiftUI/State.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/VStack.h"
#include "SwiftUI/ZStack.h"
#include "SwiftUI/testing/HostingTester.h"

#include "AppKit/NSEvent.h"

#include "AppKit/MenuDriver.h"
#include "AppKit/NSWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SwiftUI {
namespace {

using ::testing::ElementsAre;
using Log = std::shared_ptr<std::vector<std::string>>;

// Shared, so handlers copied into the hierarchy append to the same vector the test reads.
Log makeLog() { return std::make_shared<std::vector<std::string>>(); }

std::string describe(const DragGesture::Value& value)
{
    // static_cast<int> truncates toward zero, so 44.9 prints as "44".
    const auto number = [](CGFloat x) { return std::to_string(static_cast<int>(x)); };
    return number(value.location.x) + "," + number(value.location.y) + " from " + number(value.startLocation.x) + "," +
           number(value.startLocation.y) + " by " + number(value.translation.width) + "," + number(value.translation.height);
}

// A 100 by 100 target in the middle of a 200 by 200 host, with the gesture attached.
template <class Gesture>
HostingTester hostTarget(Gesture gesture, std::function<View(View)> around = [](View view) { return view; })
{
    // The gesture is attached to the target before `around` wraps it, so wrappers such as
    // scaleEffect act on the target together with its gesture.
    return HostingTester(around(View(Color(0.5, 0.5, 0.5)).frame(100, 100).gesture(std::move(gesture))), {200, 200});
}

struct TapCase {
    const char* name;
    TapGesture gesture;
    std::function<void(HostingTester&, const FoundView&)> input;
    int expectedTaps;
};

TEST(TapGesture, countsClicksAndNeedsItsModifierKeys)
{
    const auto click = [](HostingTester& tester, const FoundView& target) { tester.click(target); };
    const auto doubleClick = [](HostingTester& tester, const FoundView& target) { tester.doubleClick(target); };
    const auto optionClick = [](HostingTester& tester, const FoundView& target) { tester.optionClick(target); };
    const auto slide = [](HostingTester& tester, const FoundView& target) { tester.drag(target, 0, 5, 1); };
    // A single tap fires on each click of a double click, so twice. A double tap never fires on
    // one click. The option tap needs Option to be held. Moving 5 points between press and release
    // stops a single tap.
    const TapCase cases[] = {
        {"single tap, click", TapGesture(), click, 1},
        {"single tap, double click: each click", TapGesture(), doubleClick, 2},
        {"double tap, click", TapGesture(2), click, 0},
        {"double tap, double click", TapGesture(2), doubleClick, 1},
        {"option tap, click", TapGesture().modifiers(EventModifiers::option()), click, 0},
        {"option tap, option click", TapGesture().modifiers(EventModifiers::option()), optionClick, 1},
        {"single tap, click that slides 5 points", TapGesture(), slide, 0},
    };
    for (const TapCase& tapCase : cases) {
        SCOPED_TRACE(tapCase.name);
        // Shared so the count survives the handler being copied into the view.
        auto taps = std::make_shared<int>(0);
        HostingTester tester = hostTarget(tapCase.gesture.onEnded([taps] { ++*taps; }));
        // The grey Color is found as the first node in drawing order whose role is shape.
        tapCase.input(tester, *tester.find([](const detail::Node& node) { return node.info().role == detail::NodeInfo::Role::shape; }));
        EXPECT_EQ(*taps, tapCase.expectedTaps);
    }
}

FoundView targetOf(const HostingTester& tester)
{
    return *tester.find([](const detail::Node& node) { return node.info().role == detail::NodeInfo::Role::shape; });
}

// The minimum is 6 points. A 5-point move reports nothing; at 6 the drag begins and reports (50,
// 44), which is 0,-6 from (50, 50). Moving to host (103, 80) gives view (53, 30), 3,-20 away. The
// release at the same point adds only the ended value.
TEST(DragGesture, beginsPastItsMinimumDistanceAndReportsPointsInTheViewsOwnSpace)
{
    const Log log = makeLog();
    HostingTester tester = hostTarget(DragGesture(6)
                                          .onChanged([log](const DragGesture::Value& value) { log->push_back("changed " + describe(value)); })
                                          .onEnded([log](const DragGesture::Value& value) { log->push_back("ended " + describe(value)); }));
    tester.press({100, 100});
    tester.moveTo({100, 95});
    EXPECT_TRUE(log->empty()) << "5 points is short of the minimum";
    tester.moveTo({100, 94});
    tester.moveTo({103, 80});
    tester.release({103, 80});
    EXPECT_THAT(*log, ElementsAre("changed 50,44 from 50,50 by 0,-6", "changed 53,30 from 50,50 by 3,-20", "ended 53,30 from 50,50 by 3,-20"));
}

TEST(DragGesture, inAScaledViewMovesInUnscaledPoints)
{
    const Log log = makeLog();
    HostingTester tester = hostTarget(DragGesture(0).onEnded([log](const DragGesture::Value& value) { log->push_back(describe(value)); }),
                                      [](View target) { return target.scaleEffect(0.5); });
    // Scaled by 0.5 about the centre, the target still maps host (100, 100) to its own (50, 50). A
    // 10,-10 host move doubles to 20,-20 in its unscaled space, reaching (70, 30).
    tester.drag(targetOf(tester), 10, -10);
    EXPECT_THAT(*log, ElementsAre("70,30 from 50,50 by 20,-20"));
}

TEST(DragGesture, thatIsCancelledEndsWhereItWas)
{
    const Log log = makeLog();
    HostingTester tester = hostTarget(DragGesture(0).onEnded([log](const DragGesture::Value& value) { log->push_back(describe(value)); }));
    tester.press({100, 100});
    tester.moveTo({100, 90});
    // Losing the mouse ends the drag at its last point, (50, 40). The later release reports
    // nothing more.
    tester.loseMouse();
    tester.release({100, 80});
    EXPECT_THAT(*log, ElementsAre("50,40 from 50,50 by 0,-10"));
}

// Removes its target as soon as a drag on it moves.
struct Vanishing {
    Log log;
    State<bool> shown{true};

    View body() const
    {
        if (!shown.wrappedValue())
            return Text("gone");
        // The minimum of 1 point lets the first move start the drag, and that first change hides
        // the target.
        return View(Color::black()).frame(50, 50).gesture(DragGesture(1)
                                                      .onChanged([this](const DragGesture::Value&) { shown.setWrappedValue(false); })
                                                      .onEnded([this](const DragGesture::Value& value) { log->push_back(describe(value)); }));
    }
};

TEST(DragGesture, whoseViewGoesAwayEnds)
{
    const Log log = makeLog();
    // The 50 by 50 target is centred in the 100 by 100 host, so host (50, 50) is its own (25, 25).
    HostingTester tester(Vanishing{log}, {100, 100});
    tester.press({50, 50});
    tester.moveTo({50, 60});
    EXPECT_TRUE(tester.findText("gone"));
    // The drag ends with the value of the move that removed its view; the later release adds
    // nothing, as the next check shows.
    EXPECT_THAT(*log, ElementsAre("25,35 from 25,25 by 0,10"));
    tester.release({50, 70});
    EXPECT_EQ(log->size(), 1u);
}

TEST(Gestures, ofAViewInsideTakePrecedenceUnlessAttachedAsSimultaneous)
{
    const Log log = makeLog();
    HostingTester tester(VStack({Text("inner").onTapGesture([log] { log->push_back("inner"); }), Text("other")})
                             .onTapGesture([log] { log->push_back("outer"); })
                             .simultaneousGesture(TapGesture().onEnded([log] { log->push_back("alongside"); })),
                         {200, 200});
    // The inner text's own tap wins over the outer one, while the simultaneous tap runs as well. A
    // click on "other", which has no tap of its own, reaches the outer tap.
    tester.click(*tester.findText("inner"));
    EXPECT_THAT(*log, ElementsAre("inner", "alongside"));
    log->clear();
    tester.click(*tester.findText("other"));
    EXPECT_THAT(*log, ElementsAre("outer", "alongside"));
}

TEST(Gestures, seeTheModifierKeysOfTheEventBeingHandled)
{
    auto flags = std::make_shared<AppKit::NSEventModifierFlags>(0);
    // Read inside the handler, the flags are those of the click being handled, here Option.
    HostingTester tester(Text("t").onTapGesture([flags] { *flags = AppKit::NSEvent::modifierFlags(); }), {100, 100});
    tester.optionClick(*tester.findText("t"));
    EXPECT_EQ(*flags, AppKit::NSEventModifierFlagOption);
}

// Shows "down" under the label while the button is pressed.
class MarkingStyle final : public ButtonStyle {
public:
    View makeBody(const Configuration& configuration) const override
    {
        // Puts the label above a text that reads "down" while the button is pressed and "up"
        // otherwise.
        return VStack({configuration.label(), Text(configuration.isPressed() ? "down" : "up")});
    }
};

TEST(Button, isPressedWhileHeldOverItAndActsOnlyWhenReleasedOverIt)
{
    auto clicks = std::make_shared<int>(0);
    HostingTester tester(Button("go", [clicks] { ++*clicks; }).buttonStyle(MarkingStyle()), {200, 100});
    const FoundView button = *tester.findText("go");
    tester.press(button.center());
    EXPECT_TRUE(tester.findText("down"));
    // Moving off the button while still held makes it unpressed, and releasing there runs no
    // action.
    tester.moveTo({5, 5});
    EXPECT_TRUE(tester.findText("up"));
    tester.release({5, 5});
    EXPECT_EQ(*clicks, 0);
    tester.click(button);
    EXPECT_EQ(*clicks, 1);
    EXPECT_TRUE(tester.findText("up"));
}

// A preset's row that a click selects, with a button that deletes the preset: a click on the
// button deletes and selects nothing.
TEST(Button, inAViewWithATapGestureOfItsOwnRunsItsActionAloneAndTheTapRunsElsewhere)
{
    const Log log = makeLog();
    HostingTester tester(HStack({Text("Glass Lead"), Button("Delete", [log] { log->push_back("delete"); })})
                             .onTapGesture([log] { log->push_back("select"); }),
                         {300, 100});
    // The button's click runs only its action and not the row's tap. A double click runs it once
    // per click. A click on the text runs the tap.
    tester.click(*tester.findText("Delete"));
    EXPECT_THAT(*log, ElementsAre("delete"));
    log->clear();
    tester.doubleClick(*tester.findText("Delete"));
    EXPECT_THAT(*log, ElementsAre("delete", "delete")) << "each click of a double click";
    log->clear();
    tester.click(*tester.findText("Glass Lead"));
    EXPECT_THAT(*log, ElementsAre("select"));
}

TEST(Menu, popsUpItsButtonsTitlesAndRunsTheOneChosen)
{
    const Log log = makeLog();
    HostingTester tester(Menu({Button("A", [log] { log->push_back("A"); }), Button("B", [log] { log->push_back("B"); })}, Text("presets")),
                         {200, 100});
    std::vector<std::string> offered;
    // The presenter receives the titles and a point, and the index it returns picks the button to
    // run, so 1 runs "B".
    tester.host().setMenuPresenter([&offered](const std::vector<std::string>& titles, CGPoint) {
        offered = titles;
        return std::optional<std::size_t>(1);
    });
    tester.click(*tester.findText("presets"));
    EXPECT_THAT(offered, ElementsAre("A", "B"));
    EXPECT_THAT(*log, ElementsAre("B"));
}

TEST(Menu, inAWindowPopsUpThroughTheMenuDriverUnderItsLabel)
{
    class Driver final : public AppKit::MenuDriver {
    public:
        // Records every entry's title and the location, and always chooses entry 0, so "A" runs.
        std::optional<std::size_t> popUpMenu(const std::vector<AppKit::MenuEntry>& entries, std::optional<std::size_t>, CGPoint location,
                                             CoreGraphics::CGFloat, const std::shared_ptr<AppKit::NSWindow>&) override
        {
            for (const AppKit::MenuEntry& entry : entries)
                titles.push_back(entry.title);
            at = location;
            return 0;
        }
        std::vector<std::string> titles;
        CGPoint at;
    };
    const Log log = makeLog();
    const auto window = std::make_shared<AppKit::NSWindow>(CGRect{{}, {200, 100}});
    const auto host = std::make_shared<NSHostingView>(
        Menu({Button("A", [log] { log->push_back("A"); }), Button("B", [log] { log->push_back("B"); })}, Text("presets").frame(60, 20))
            .menuStyle(MenuStyle::borderlessButton)
            .menuIndicator(Visibility::hidden));
    window->setContentView(host);
    // Lays the host out before any event arrives, so the click has a laid-out label to hit.
    host->layoutSubtreeIfNeeded();
    const auto driver = std::make_shared<Driver>();
    // The driver is current only for the two events below and is cleared right after them.
    AppKit::MenuDriver::setCurrent(driver);
    // The label is 60 x 20, centred in the 200 x 100 window: from (70, 40) to (130, 60) in the
    // host's space, y down; its bottom left is (70, 40) in the window's, y up.
    for (const auto type : {AppKit::NSEventType::leftMouseDown, AppKit::NSEventType::leftMouseUp})
        window->sendEvent(AppKit::NSEvent::mouseEvent(type, {100, 50}, 0, 0, 1));
    AppKit::MenuDriver::setCurrent(nullptr);
    EXPECT_THAT(driver->titles, ElementsAre("A", "B"));
    // The menu pops up at the label's bottom left in window space, which puts it under the label.
    EXPECT_EQ(driver->at, (CGPoint{70, 40}));
    EXPECT_THAT(*log, ElementsAre("A"));
}

} // namespace
} // namespace SwiftUI
