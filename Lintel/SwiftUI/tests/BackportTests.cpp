/*
 * Tests the Backport wrapper's modifiers by hosting each wrapped view in a HostingTester and
 * reading back frames, texts or recorded drawing. One test covers Escape handling on a text field.
 * Others fake the operating system's major version through ProcessInfo to check which side of
 * version 26 a modifier takes effect on, and others cover alternating row backgrounds and a
 * background that reaches past the content. Tests that check the pre-26 side expect a version
 * below 26 when they start.
 */
#include "Lintel/SwiftUI/Backport.h"

#include "Foundation/ProcessInfo.h"
#include "SwiftUI/EnvironmentValue.h"
#include "SwiftUI/HStack.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/TextField.h"
#include "SwiftUI/testing/HostingTester.h"

#include "AppKit/NSEvent.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

using namespace SwiftUI;

class BackportTest : public ::testing::Test {
protected:
    // Puts the version back to 15 after each test, so a test that switches to 26 does not change
    // which side of the version check later tests run on.
    void TearDown() override { Foundation::ProcessInfo::processInfo().setOperatingSystemVersion({15, 0, 0}); }

    // Sets only the major version; minor and patch are always 0.
    static void runOn(int majorVersion) { Foundation::ProcessInfo::processInfo().setOperatingSystemVersion({majorVersion, 0, 0}); }
};

TEST_F(BackportTest, escapeRunsTheActionOnEveryPressAndRepeatAndOtherKeysPassOn)
{
    std::string text;
    int escapes = 0;
    // Reads and writes go straight to the local string, so `text` shows exactly what the field
    // stored.
    const Binding<std::string> binding([&] { return text; }, [&](const std::string& typed) { text = typed; });
    HostingTester tester(Backport{TextField("", binding)}.onEscapeKey([&] { ++escapes; }), {200, 40});
    // The click focuses the field so the key events that follow reach it.
    tester.click(*tester.findTextField());
    tester.pressEscape();
    // These two key-downs go straight to the host rather than through the tester's helper; with
    // pressEscape they make the three escapes counted below.
    tester.host().keyDown(AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, 0, 10, "\x1b", true));
    tester.host().keyDown(AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, 0, 11, "\x1b", true));
    // A key other than Escape still reaches the field, so the text ends as "x" and the count stays
    // at 3.
    tester.type("x");
    EXPECT_EQ(escapes, 3);
    EXPECT_EQ(text, "x");
}

// Shows what the scroll and list modifiers around it asked for.
struct ListLookProbe {
    // Filled from the environment that the modifiers wrapped around the probe have set.
    EnvironmentValue<&EnvironmentValues::scrollEdgeEffectStyle> scrollEdges;
    EnvironmentValue<&EnvironmentValues::alternatingRowBackgrounds> rows;

    View body() const
    {
        const bool soft = scrollEdges.wrappedValue() == ScrollEdgeEffectStyle::soft;
        const auto behaviour = rows.wrappedValue();
        // The text reads "soft" or "plain", then " striped" or " flat", or nothing when the row
        // behaviour is neither enabled nor disabled, as in the scroll-edge checks that expect just
        // "plain" or "soft".
        return Text(std::string(soft ? "soft" : "plain") + (behaviour == AlternatingRowBackgroundsBehavior::enabled    ? " striped"
                                                           : behaviour == AlternatingRowBackgroundsBehavior::disabled ? " flat"
                                                                                                                      : ""));
    }
};

// Where a label placed after the content starts: the content's width.
CGFloat widthTaken(const View& content)
{
    // fixedSize lets the stack take its ideal width instead of the host's 400, and zero spacing
    // makes the gap between the two labels' starts equal the content's width.
    const HostingTester tester(HStack(VerticalAlignment::center, 0, {content, Text("end")}).fixedSize(), {400, 40});
    return tester.findText("end")->frame.minX() - tester.findText("hi")->frame.minX();
}

TEST_F(BackportTest, versionDependentModifiersApplyOnlyOnTheirSideOfVersion26)
{
    const CGFloat natural = widthTaken(Text("hi"));
    const auto framed = [] { return Backport{Text("hi")}.frameWidthBeforeMacOS26(200); };
    // Before 26 the frame makes the content wider than the bare text.
    EXPECT_GT(widthTaken(framed()), natural) << "the frame centres the text in 200 points";
    EXPECT_EQ(HostingTester(Backport{ListLookProbe{}}.softScrollEdges(), {200, 40}).texts(), std::vector<std::string>{"plain"});

    runOn(26);
    // From 26 on, the frame is not applied and the width is the natural one again.
    EXPECT_EQ(widthTaken(framed()), natural);
    EXPECT_EQ(HostingTester(Backport{ListLookProbe{}}.softScrollEdges(), {200, 40}).texts(), std::vector<std::string>{"soft"});
}

TEST_F(BackportTest, alternatingRowsSwitchesStripesOnAndOff)
{
    EXPECT_EQ(HostingTester(Backport{ListLookProbe{}}.alternatingRows(true), {200, 40}).texts(), std::vector<std::string>{"plain striped"});
    EXPECT_EQ(HostingTester(Backport{ListLookProbe{}}.alternatingRows(false), {200, 40}).texts(), std::vector<std::string>{"plain flat"});
}

TEST_F(BackportTest, scaledBackgroundReachesAQuarterOfTheContentBeyondEachEdge)
{
    const HostingTester tester(Backport{View(Color::clear()).frame(40, 20)}.scaledBackground(Color::black()), {200, 100});
    const auto calls = tester.record();
    ASSERT_FALSE(calls.empty());
    // The 40 by 20 content is centred in the 200 by 100 host at (80, 40); a quarter of 40 is 10
    // and a quarter of 20 is 5 beyond each edge, giving (70, 35) at 60 by 30 once the first call's
    // path is mapped through its transform.
    EXPECT_EQ(calls.front().path.boundingBox().applying(calls.front().ctm), (CGRect{{70, 35}, {60, 30}}));
}

} // namespace
} // namespace Lintel
