/*
 * Checks that the class-level save and restore of NSGraphicsContext keep, as one stack, both which
 * context is current and its CG state. Each restore returns to the context that was current at the
 * matching save, and undoes the transforms made since. A restore with nothing saved changes
 * nothing.
 */
#include "AppKit/NSGraphicsContext.h"

#include "CoreGraphics/CGRecordingContext.h"

#include <gtest/gtest.h>

namespace AppKit {
namespace {

using CoreGraphics::CGAffineTransform;
using CoreGraphics::CGRecordingContext;

TEST(NSGraphicsContext, savesAndRestoresTheCurrentContextWithItsState)
{
    EXPECT_EQ(NSGraphicsContext::current(), nullptr);
    const auto window = std::make_shared<NSGraphicsContext>(std::make_shared<CGRecordingContext>(), false);
    const auto image = std::make_shared<NSGraphicsContext>(std::make_shared<CGRecordingContext>(2), true);

    NSGraphicsContext::setCurrent(window);
    NSGraphicsContext::saveGraphicsState();
    window->cgContext().translateBy(5, 5);
    NSGraphicsContext::setCurrent(image);
    NSGraphicsContext::saveGraphicsState();
    image->cgContext().scaleBy(2, 2);
    EXPECT_EQ(NSGraphicsContext::current(), image);
    EXPECT_TRUE(NSGraphicsContext::current()->isFlipped());

    // The image stays current after this restore, since it was current at the matching save; its
    // scale is undone.
    NSGraphicsContext::restoreGraphicsState();
    EXPECT_EQ(NSGraphicsContext::current(), image);
    EXPECT_TRUE(image->cgContext().ctm().isIdentity());
    NSGraphicsContext::restoreGraphicsState();
    EXPECT_EQ(NSGraphicsContext::current(), window);
    EXPECT_TRUE(window->cgContext().ctm().isIdentity());

    NSGraphicsContext::restoreGraphicsState();
    EXPECT_EQ(NSGraphicsContext::current(), window) << "a restore without a save does nothing";
    // Clears the current context, so later tests start with none, as the first check here expects.
    NSGraphicsContext::setCurrent(nullptr);
}

} // namespace
} // namespace AppKit
