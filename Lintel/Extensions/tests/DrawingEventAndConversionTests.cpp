#include "CoreGraphics/testing/FixedTextMetrics.h"
#include "Lintel/Extensions/EdgeInsetsArithmetic.h"
#include "Lintel/Extensions/MouseEvents.h"
#include "Lintel/Extensions/TextAndContextDrawing.h"
#include "Lintel/Extensions/ToolkitConversions.h"

#include "AppKit/NSGraphicsContext.h"

#include "CoreGraphics/CGRecordingContext.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

using AppKit::NSControlSize;
using AppKit::NSEvent;
using AppKit::NSEventType;
using AppKit::NSLineBreakMode;
using CoreGraphics::CGAffineTransform;
using CoreGraphics::CGRecordingContext;
using SwiftUI::ControlSize;
using SwiftUI::TextTruncationMode;

TEST(EdgeInsetsArithmetic, sumsNegatesAndCompares)
{
    constexpr NSEdgeInsets insets{1, 2, 3, 4};
    // Insets run top, left, bottom, right: horizontal adds left and right, 2 + 4, and vertical
    // adds top and bottom, 1 + 3.
    EXPECT_EQ(horizontal(insets), 6);
    EXPECT_EQ(vertical(insets), 4);
    EXPECT_EQ(size(insets), (CGSize{6, 4}));
    EXPECT_EQ(negated(insets), (NSEdgeInsets{-1, -2, -3, -4}));
    EXPECT_NE(insets, (NSEdgeInsets{1, 2, 3, 5}));
}

TEST(MouseEvents, contextClicksAreRightDownsAndControlLeftDowns)
{
    struct Case {
        NSEventType type;
        AppKit::NSEventModifierFlags flags;
        bool expected;
    };
    // Right-button downs count with any flags. Left-button downs count only with Control, which
    // Shift does not cancel. Ups and drags never count.
    const Case cases[] = {
        {NSEventType::rightMouseDown, 0, true},
        {NSEventType::leftMouseDown, AppKit::NSEventModifierFlagControl, true},
        {NSEventType::leftMouseDown, AppKit::NSEventModifierFlagControl | AppKit::NSEventModifierFlagShift, true},
        {NSEventType::leftMouseDown, AppKit::NSEventModifierFlagOption, false},
        {NSEventType::leftMouseUp, AppKit::NSEventModifierFlagControl, false},
        {NSEventType::leftMouseDragged, AppKit::NSEventModifierFlagControl, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(isContextClick(NSEvent::mouseEvent(c.type, {}, c.flags, 0, 1)), c.expected);
    }
}

TEST(MouseEvents, pressedButtonsAreBitsZeroAndOne)
{
    const struct {
        unsigned buttons;
        bool left, right;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}, {4, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        // Sets the shared state that both queries read: bit 0 is the left button and bit 1 the
        // right, so 4 sets neither.
        NSEvent::notePressedMouseButtons(c.buttons);
        EXPECT_EQ(isLeftButtonPressed(), c.left);
        EXPECT_EQ(isRightButtonPressed(), c.right);
    }
    // Clears the pressed buttons so later tests do not inherit the last case's state.
    NSEvent::notePressedMouseButtons(0);
}

TEST(ToolkitConversions, controlSizesConvertBothWaysWithExtraLargeAsLarge)
{
    const struct {
        NSControlSize appKit;
        ControlSize swiftUI;
        NSControlSize backToAppKit;
    } cases[] = {
        {NSControlSize::regular, ControlSize::regular, NSControlSize::regular},
        {NSControlSize::small, ControlSize::small, NSControlSize::small},
        {NSControlSize::mini, ControlSize::mini, NSControlSize::mini},
        {NSControlSize::large, ControlSize::large, NSControlSize::large},
        {NSControlSize::extraLarge, ControlSize::large, NSControlSize::large},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.appKit));
        EXPECT_EQ(controlSize(c.appKit), c.swiftUI);
        EXPECT_EQ(appKitControlSize(controlSize(c.appKit)), c.backToAppKit);
    }
    // The reverse direction also sends extraLarge to large, so neither direction is one-to-one.
    EXPECT_EQ(appKitControlSize(ControlSize::extraLarge), NSControlSize::large);
}

TEST(ToolkitConversions, truncationModesBecomeTruncatingLineBreakModes)
{
    EXPECT_EQ(lineBreakMode(TextTruncationMode::head), NSLineBreakMode::byTruncatingHead);
    EXPECT_EQ(lineBreakMode(TextTruncationMode::tail), NSLineBreakMode::byTruncatingTail);
    EXPECT_EQ(lineBreakMode(TextTruncationMode::middle), NSLineBreakMode::byTruncatingMiddle);
    EXPECT_EQ(static_cast<unsigned>(NSLineBreakMode::byTruncatingMiddle), 5U);
}

TEST(ToolkitConversionsDeathTest, valuesNeitherToolkitDefinesStopTheProcess)
{
    // Raw values outside each enum must end the process with a message, which for control sizes
    // names the value.
    EXPECT_DEATH(controlSize(static_cast<NSControlSize>(5)), "Unhandled control size: 5");
    EXPECT_DEATH(appKitControlSize(static_cast<ControlSize>(9)), "Unhandled control size: 9");
    EXPECT_DEATH(lineBreakMode(static_cast<TextTruncationMode>(3)), "Unknown truncation mode");
}

TEST(TextAndContextDrawing, fullRangeCountsUTF16Units)
{
    EXPECT_EQ(fullRange(AppKit::NSString("")), (Foundation::NSRange{0, 0}));
    EXPECT_EQ(fullRange(AppKit::NSString("Tessel")), (Foundation::NSRange{0, 6}));
    // Each accented letter is one UTF-16 unit, giving four. The clef lies outside the Basic
    // Multilingual Plane and takes a surrogate pair, giving 2 + 5 = 7.
    EXPECT_EQ(fullRange(AppKit::NSString("d\u00e9j\u00e0")), (Foundation::NSRange{0, 4}));
    EXPECT_EQ(fullRange(AppKit::NSString("\U0001D11E clef")), (Foundation::NSRange{0, 7}));
}

class RecordedDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        // The graphics context shares ownership of recording, so calls made through the current
        // context land where the tests read them.
        AppKit::NSGraphicsContext::setCurrent(std::make_shared<AppKit::NSGraphicsContext>(recording, false));
    }
    // Clearing the current context keeps later tests from drawing into this fixture's recording.
    void TearDown() override { AppKit::NSGraphicsContext::setCurrent(nullptr); }

    const CoreGraphics::FixedTextMetrics fixedMetrics;
    std::shared_ptr<CGRecordingContext> recording = std::make_shared<CGRecordingContext>();
};

TEST_F(RecordedDrawing, oneLineFourteenPointsHighIsDrawnThreePointsUpInARectTwentyHigh)
{
    const AppKit::NSStringAttributes attributes{AppKit::NSFont::named("Dosis-Medium", 14), nullptr};
    ASSERT_DOUBLE_EQ(AppKit::NSString("Osc").size(attributes).height, 14);
    drawVerticallyCentered(AppKit::NSString("Osc"), {{5, 10}, {100, 20}}, attributes);

    ASSERT_EQ(recording->calls().size(), 1U);
    const CoreGraphics::CGRecordedCall& text = recording->calls().front();
    EXPECT_DOUBLE_EQ(text.point.x, 5);
    // The 14-point line box is centred in the 20-point rect, so its bottom sits (20 − 14) / 2 = 3
    // above minY 10. The drawing point is that bottom less the font's descender.
    EXPECT_DOUBLE_EQ(text.point.y, 10 + 3 - attributes.font->descender()) << "line box bottom at minY + 3";
}

TEST_F(RecordedDrawing, flippingTheContextMirrorsYWithinTheRectHeight)
{
    recording->translateBy(7, 0);
    flipCurrentContext({{0, 0}, {50, 30}});
    // The flip is concatenated onto the existing transform. It mirrors y and shifts it by the rect
    // height of 30, while the earlier x translation of 7 survives.
    EXPECT_EQ(recording->ctm(), (CGAffineTransform{1, 0, 0, -1, 7, 30}));
}

} // namespace
} // namespace Lintel
