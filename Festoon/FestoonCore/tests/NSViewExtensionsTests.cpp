/*
 * Checks the helper that pins a view to the edges of another view, inset by given amounts.
 */
#include "Festoon/FestoonCore/NSViewExtensions.h"

#include <gtest/gtest.h>

namespace Festoon {
namespace {

using CoreGraphics::CGRect;

// In a 300 by 200 view with 8 points on every side, layout places the subview at (8, 8) with size
// 284 by 184, and autoresizing is turned off.
TEST(AnchorToAllSidesOf, placesTheViewTheInsetsInsideTheOtherOnAllFourSides)
{
    AppKit::NSView other(CGRect{{0, 0}, {300, 200}});
    auto view = std::make_shared<AppKit::NSView>();
    other.addSubview(view);
    anchorToAllSidesOf(*view, &other, {8, 8, 8, 8});
    other.layout();
    EXPECT_FALSE(view->translatesAutoresizingMaskIntoConstraints());
    EXPECT_EQ(view->frame(), (CGRect{{8, 8}, {284, 184}}));
}

// With no other view the call returns without changing anything: autoresizing stays on and no
// constraints are added.
TEST(AnchorToAllSidesOf, doesNothingWithoutAnotherView)
{
    AppKit::NSView view(CGRect{{1, 2}, {3, 4}});
    anchorToAllSidesOf(view, nullptr, {8, 8, 8, 8});
    EXPECT_TRUE(view.translatesAutoresizingMaskIntoConstraints());
    EXPECT_TRUE(view.constraints().empty());
}

} // namespace
} // namespace Festoon
