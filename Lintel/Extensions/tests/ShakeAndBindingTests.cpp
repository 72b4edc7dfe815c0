#include "Lintel/Extensions/BindingAdapters.h"
#include "Lintel/Extensions/ShakeEffect.h"

#include "SwiftUI/Transaction.h"
#include "testing/SourceLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Lintel {
namespace {

TEST(ShakeEffect, swingsSidewaysAlongASine)
{
    EXPECT_TRUE(ShakeEffect(10, 2, 0).effectValue({100, 20}).isIdentity());
    const auto swing = ShakeEffect(10, 2, 0.25).effectValue({100, 20});
    EXPECT_DOUBLE_EQ(swing.m31, 10);
    EXPECT_EQ(swing.m32, 0);
    EXPECT_EQ(swing.m13, 0);
    EXPECT_EQ(swing.m23, 0);
    EXPECT_EQ(swing.m33, 1);
    EXPECT_NEAR(ShakeEffect(10, 2, 1).effectValue({}).m31, 0, 1e-12);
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
    EXPECT_EQ(source.writesAnimated, (std::vector<bool>{true, false}));
    EXPECT_FALSE(SwiftUI::Transaction::current().animation);
}

TEST(BindingAdaptersDeathTest, aReadOrWriteOffTheMainThreadStopsCitingTheLineOfItsCheck)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The lines of the adapters' header that check the thread, in order.
    const std::vector<int> lines = Testing::linesHolding(std::string(ZENTROPE_TEST_DATA_DIR) + "/BindingAdapters.h", "assertIsolated(");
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
        EXPECT_DEATH(std::thread(row.call).join(), "Lintel/Binding, line " + std::to_string(row.line) + "\n");
    }
}

} // namespace
} // namespace Lintel
