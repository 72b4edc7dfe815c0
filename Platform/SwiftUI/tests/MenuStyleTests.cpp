/*
 * Checks that a menu with default styling shows its label, an arrow and a bezel shape. With the
 * borderless style, its indicator hidden and fixed size, it shows only the label, and the menu's
 * frame equals the label's.
 */
#include "CoreGraphics/testing/FixedTextMetrics.h"
#include "SwiftUI/Button.h"
#include "SwiftUI/Menu.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/testing/HostingTester.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SwiftUI {
namespace {

using ::testing::ElementsAre;

View presets() { return Menu({Button("A", [] {})}, Text("presets")); }

TEST(MenuStyle, aMenuShowsItsArrowOnABezelUnlessToldOtherwise)
{
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    HostingTester bordered(presets(), {200, 100});
    // The arrow is a text of its own, listed after the label.
    EXPECT_THAT(bordered.texts(), ElementsAre("presets", "\u25BE"));
    EXPECT_TRUE(bordered.find([](const detail::Node& node) { return node.info().role == detail::NodeInfo::Role::shape; }));

    HostingTester bare(presets().menuStyle(MenuStyle::borderlessButton).menuIndicator(Visibility::hidden).fixedSize(), {200, 100});
    EXPECT_THAT(bare.texts(), ElementsAre("presets"));
    // No node with the shape role means no bezel is drawn.
    EXPECT_FALSE(bare.find([](const detail::Node& node) { return node.info().role == detail::NodeInfo::Role::shape; }));
    const std::optional<FoundView> menu = bare.find([](const detail::Node& node) { return node.info().role == detail::NodeInfo::Role::menu; });
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->frame, bare.findText("presets")->frame) << "the label alone, at its ideal size";
}

} // namespace
} // namespace SwiftUI
