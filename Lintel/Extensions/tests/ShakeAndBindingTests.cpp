/*
 * Checks ShakeEffect, first as a bare transform and then frame by frame in a hosted view under a
 * VirtualClock, and the binding adapters optional and withoutAnimation. Source gives a binding
 * over a plain int that records, for each write, whether the current transaction animates it. The
 * death test reads the adapters' header from the test data folder to learn the line of each thread
 * check, then expects each adapter call made off the main thread to stop the process citing that
 * line.
 */
#include "Lintel/Extensions/BindingAdapters.h"
#include "Lintel/Extensions/ShakeEffect.h"

#include "Dispatch/testing/VirtualClock.h"
#include "Foundation/RunLoop.h"
#include "SwiftUI/Button.h"
#include "SwiftUI/State.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/Transaction.h"
#include "SwiftUI/VStack.h"
#include "SwiftUI/testing/HostingTester.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace Lintel {
namespace {

TEST(ShakeEffect, swingsSidewaysAlongASine)
{
    // At 0 there is no swing at all.
    EXPECT_TRUE(ShakeEffect(10, 2, 0).effectValue({100, 20}).isIdentity());
    const auto swing = ShakeEffect(10, 2, 0.25).effectValue({100, 20});
    // At 0.25, with 2 as the second argument, the swing reaches its full 10 points; m31 is the
    // horizontal offset and m32, the vertical one, stays 0.
    EXPECT_DOUBLE_EQ(swing.m31, 10);
    EXPECT_EQ(swing.m32, 0);
    EXPECT_EQ(swing.m13, 0);
    EXPECT_EQ(swing.m23, 0);
    EXPECT_EQ(swing.m33, 1);
    // At 1 the swing is back to 0, give or take rounding.
    EXPECT_NEAR(ShakeEffect(10, 2, 1).effectValue({}).m31, 0, 1e-12);
}

// A code field that shakes, 10 points twice over, each time a wrong code is tried.
struct CodeField {
    SwiftUI::State<CoreGraphics::CGFloat> attempts;

    SwiftUI::View body() const
    {
        // attempts drives the effect directly, so each step from one whole number to the next is
        // one full swing right, back, left and back.
        return SwiftUI::VStack({SwiftUI::Text("1234").frame(60, 20).modifier(ShakeEffect(10, 2, attempts.wrappedValue())),
                                SwiftUI::Button("Try", [attempts = attempts] {
                                    // The transaction animates over 0.4 s and does not disable
                                    // animations, so the effect is interpolated frame by frame.
                                    SwiftUI::withTransaction({SwiftUI::Animation{0.4}, false},
                                                             [&] { attempts.setWrappedValue(attempts.wrappedValue() + 1); });
                                })});
    }
};

TEST(ShakeEffect, shakesAViewFrameByFrameWhenItsValueChangesInAnAnimation)
{
    const Dispatch::VirtualClock clock;
    SwiftUI::HostingTester tester(CodeField(), {200, 100});
    const CoreGraphics::CGRect atRest = tester.findText("1234")->frame;
    const CoreGraphics::CGFloat rest = atRest.minX();
    // Each call advances the clock further, so the offsets below are read at 0, 0.05, 0.1, 0.2,
    // 0.3 and 0.5 s after the click.
    const auto offsetAfter = [&](double seconds) {
        Foundation::RunLoop::main().runFor(seconds);
        return tester.findText("1234")->frame.minX() - rest;
    };
    tester.click(*tester.findButton());
    // 10 sin(2 pi t / 0.4): a quarter of the way at its right, half way back, three quarters at its left.
    EXPECT_NEAR(offsetAfter(0), 0, 1e-9) << "no jump";
    EXPECT_NEAR(offsetAfter(0.05), 10 * std::sin(0.125 * 2 * std::numbers::pi), 1e-6);
    EXPECT_NEAR(offsetAfter(0.05), 10, 1e-6);
    EXPECT_NEAR(offsetAfter(0.1), 0, 1e-6);
    EXPECT_NEAR(offsetAfter(0.1), -10, 1e-6);
    // The animation ended at 0.4 s, so at 0.5 s the text is back where it started.
    EXPECT_NEAR(offsetAfter(0.2), 0, 1e-6) << "at rest again";
    EXPECT_EQ(tester.findText("1234")->frame, atRest) << "laid out as it was";
}

// A source binding over a local value that records whether each write was animated.
struct Source {
    int value = 1;
    std::vector<bool> writesAnimated;

    SwiftUI::Binding<int> binding()
    {
        return SwiftUI::Binding<int>([this] { return value; },
                                     [this](int newValue) {
                                         const auto& transaction = SwiftUI::Transaction::current();
                                         // A write counts as animated only when the transaction
                                         // has an animation and does not disable animations.
                                         writesAnimated.push_back(transaction.animation && !transaction.disablesAnimations);
                                         value = newValue;
                                     });
    }
};

TEST(BindingAdapters, optionalWritesOnlyPresentValues)
{
    Source source;
    const auto adapted = optional(source.binding());
    EXPECT_EQ(adapted.wrappedValue(), 1);
    // A null write is dropped and the source keeps 1.
    adapted.setWrappedValue(std::nullopt);
    EXPECT_EQ(source.value, 1);
    adapted.setWrappedValue(5);
    EXPECT_EQ(source.value, 5);
}

TEST(BindingAdapters, writesWithoutAnimationInsideAnAnimatedChange)
{
    Source source;
    const auto plain = source.binding();
    const auto adapted = withoutAnimation(plain);
    SwiftUI::withTransaction({SwiftUI::Animation{}, false}, [&] {
        plain.setWrappedValue(2);
        adapted.setWrappedValue(3);
    });
    EXPECT_EQ(adapted.wrappedValue(), 3);
    // The plain write inside the animated transaction is animated; the adapted one is not.
    EXPECT_EQ(source.writesAnimated, (std::vector<bool>{true, false}));
    // Outside the block the current transaction has no animation again.
    EXPECT_FALSE(SwiftUI::Transaction::current().animation);
}

// The lines of the adapters' header that check the thread, in order.
std::vector<int> threadCheckLines()
{
    std::ifstream header(std::string(ZENTROPE_TEST_DATA_DIR) + "/BindingAdapters.h");
    std::vector<int> lines;
    std::string line;
    // Lines count from 1, matching how the check cites them.
    for (int number = 1; std::getline(header, line); ++number)
        if (line.find("assertIsolated(") != std::string::npos)
            lines.push_back(number);
    return lines;
}

TEST(BindingAdaptersDeathTest, aReadOrWriteOffTheMainThreadStopsCitingTheLineOfItsCheck)
{
    // The threadsafe style re-runs the test binary for each death check, which suits a dying
    // statement that starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<int> lines = threadCheckLines();
    // The fifth check, withoutAnimation's inner write, has no row of its own below.
    ASSERT_EQ(lines.size(), 5u) << "optional's read and write, withoutAnimation's read, write and inner write";
    Source source;
    const auto optionalOne = optional(source.binding());
    const auto unanimated = withoutAnimation(source.binding());
    const struct {
        const char* name;
        std::function<void()> call;
        int line;
    } rows[] = {
        {"optional's read", [&] { optionalOne.wrappedValue(); }, lines[0]},
        {"optional's write", [&] { optionalOne.setWrappedValue(2); }, lines[1]},
        {"withoutAnimation's read", [&] { unanimated.wrappedValue(); }, lines[2]},
        {"withoutAnimation's write", [&] { unanimated.setWrappedValue(2); }, lines[3]},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The call runs on a new thread, off the main thread, which trips the adapter's check.
        EXPECT_DEATH(std::thread(row.call).join(), "Lintel/Binding, line " + std::to_string(row.line) + "\n");
    }
}

} // namespace
} // namespace Lintel
