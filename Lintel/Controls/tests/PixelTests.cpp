/*
 * Renders styled controls into a 2x bitmap and checks colours and ink positions at chosen points.
 * The tests cover bezel orientation and state, focus rings, check-box and pop-up layout, and
 * segmented-control rings and fills. render settles the window and draws its content into a fresh
 * 240 by 120-point bitmap. at maps points to pixels by doubling; brightness and isBlue classify
 * pixels; inkColumns finds where text lies in a band. TwoColourCell lets a test supply its own
 * style through a static fixture that TwoColourButton's cell class reads.
 */
#include "ControlTesting.h"

#include "Lintel/Controls/StyledButton.h"
#include "Lintel/Controls/StyledCheckBox.h"
#include "Lintel/Controls/StyledPopUpButton.h"
#include "Lintel/Controls/StyledSegmentedControl.h"

#include "AppKit/NSGraphicsContext.h"

namespace Lintel {
namespace {

using CoreGraphics::CGBitmapContext;
using CoreGraphics::CGRect;

// An image whose top half is red and bottom half blue, as it is meant to be seen.
std::shared_ptr<AppKit::NSImage> redOverBlue(CoreGraphics::CGSize size)
{
    // Scale 1, so the bitmap's pixels equal the image's points.
    CGBitmapContext bitmap(size, 1);
    bitmap.setFillColor(CoreGraphics::CGColor(0, 0, 1, 1));
    // Blue fills the half starting at y 0 and red fills the other half. The test then expects red
    // on top once the image is drawn in the flipped button.
    bitmap.fill({{0, 0}, {size.width, size.height / 2}});
    bitmap.setFillColor(CoreGraphics::CGColor(1, 0, 0, 1));
    bitmap.fill({{0, size.height / 2}, {size.width, size.height / 2}});
    return std::make_shared<AppKit::NSImage>("red over blue", size, false, AppKit::NSEdgeInsets{}, bitmap.makeImage("red over blue"), nullptr);
}

struct TwoColourCell : StyledButtonCell {
    // Static, so a test can set the style before the button creates its cell. Inline, so it needs
    // no definition outside the class.
    static inline std::shared_ptr<ButtonCellStyle> fixture;
    // Every TwoColourCell returns whatever style the fixture holds at that moment.
    std::shared_ptr<ButtonCellStyle> classStyle() const override { return fixture; }
};
struct TwoColourButton : StyledButton {
    // Makes the button build a TwoColourCell instead of its usual cell, so the fixture style is
    // the one drawn.
    AppKit::NSCellClass cellClass() const override { return AppKit::NSCellClass::of<TwoColourCell>(); }
};

// Controls drawn at 2x with the real fonts and art, read back pixel by pixel. Points are in the
// window's flipped content space; pixels count from the top left.
class ControlPixels : public test::ControlWindowTest {
protected:
    std::shared_ptr<CGBitmapContext> render()
    {
        tester.settle();
        auto bitmap = std::make_shared<CGBitmapContext>(CoreGraphics::CGSize{240, 120}, 2);
        tester.window().displayContent(std::make_shared<AppKit::NSGraphicsContext>(bitmap, false));
        return bitmap;
    }
    static CGBitmapContext::Pixel at(const CGBitmapContext& bitmap, double x, double y)
    {
        // For example, the point (21.5, 32) reads the pixel at column 43, row 64.
        return bitmap.pixel(static_cast<int>(x * 2), static_cast<int>(y * 2));
    }
    // A plain mean of the three channels, ignoring alpha.
    static int brightness(CGBitmapContext::Pixel pixel) { return (pixel.red + pixel.green + pixel.blue) / 3; }
    // Blue must exceed red by more than 60 and green by more than 20, which excludes greys and
    // whites.
    static bool isBlue(CGBitmapContext::Pixel pixel) { return pixel.blue > pixel.red + 60 && pixel.blue > pixel.green + 20; }
    // The span of columns (in points) in the rows of the band whose pixels are brighter than the
    // level: where the text's ink lies.
    static std::pair<double, double> inkColumns(const CGBitmapContext& bitmap, CGRect band, int level)
    {
        int first = -1;
        int last = -1;
        // Scans column by column and keeps the first and last pixel column in which any pixel of
        // the band passes the level.
        for (int x = static_cast<int>(band.minX() * 2); x < static_cast<int>(band.maxX() * 2); ++x)
            for (int y = static_cast<int>(band.minY() * 2); y < static_cast<int>(band.maxY() * 2); ++y)
                if (brightness(bitmap.pixel(x, y)) > level) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
        // Pixel columns are halved back to points, with the last column counted inclusively. For
        // example, columns 60 to 139 give 30 to 70. If nothing passes, the result is (-0.5, 0),
        // which callers reject by checking right > left.
        return {first / 2.0, (last + 1) / 2.0};
    }
};

TEST_F(ControlPixels, aBezelImageShowsUprightInTheFlippedButton)
{
    TwoColourCell::fixture = std::make_shared<ButtonCellStyle>();
    // Only the default state's image is given, so the button draws that bezel.
    TwoColourCell::fixture->setBezelImages({{StyledControlState::defaultState, redOverBlue({40, 20})}});
    const auto button = AppKit::make<TwoColourButton>(CGRect{{20, 20}, {40, 20}});
    tester.content().addSubview(button);
    const auto bitmap = render();
    // The button spans y 20 to 40. Row 24 is 4 points from its top and row 36 is 4 points from its
    // bottom.
    EXPECT_GT(at(*bitmap, 40, 24).red, 200) << "red at the top";
    EXPECT_GT(at(*bitmap, 40, 36).blue, 200) << "blue at the bottom";
}

TEST_F(ControlPixels, theBezelFollowsTheStateAndTheTitleIsCentred)
{
    const auto button = AppKit::make<StyledButton>(CGRect{{20, 20}, {100, 24}});
    button->setTitle("Apply");
    tester.content().addSubview(button);
    // The body a little left of the title, in the upper half where the states differ most.
    const auto body = [&] { return at(*render(), 30, 25); };
    const int normal = brightness(body());
    button->highlight(true);
    const int pressed = brightness(body());
    EXPECT_LT(pressed, normal - 10) << "the pressed bezel is darker";
    button->highlight(false);
    button->setButtonType(AppKit::NSButtonType::toggle);
    button->setState(AppKit::NSControlStateValueOn);
    // The toggle's On state must show the selected bezel, which these tests read as blue.
    EXPECT_TRUE(isBlue(body())) << "the on bezel is the selected one";
    button->setState(AppKit::NSControlStateValueOff);
    button->setEnabled(false);
    const auto disabled = body();
    EXPECT_NEAR(disabled.alpha, 128, 2) << "disabled, the bezel is drawn at half strength";
    // The disabled bezel matches the normal brightness within 3, so it is the default art at half
    // alpha, not a separate image.
    EXPECT_NEAR(brightness(disabled), normal, 3) << "the default bezel, not another";

    button->setEnabled(true);
    // The band spans x 22 to 118 and y 24 to 40. The button's centre is at 20 + 100 / 2 = 70.
    const auto [left, right] = inkColumns(*render(), {{22, 24}, {96, 16}}, 170);
    ASSERT_GT(right, left) << "no title drawn";
    EXPECT_NEAR((left + right) / 2, 70, 1.5) << "the title's ink from " << left << " to " << right;
}

TEST_F(ControlPixels, theFocusRingSurroundsTheButtonOnlyWithTheKeyboard)
{
    const auto button = AppKit::make<StyledButton>(CGRect{{20, 20}, {100, 24}});
    tester.content().addSubview(button);
    // The ring's left stroke: the bounds inset by a point, two points wide, half-way down.
    const auto ring = [&] { return at(*render(), 20 + 1.5, 32); };
    EXPECT_FALSE(isBlue(ring()));
    tester.window().makeFirstResponder(button);
    EXPECT_TRUE(isBlue(ring()));
}

TEST_F(ControlPixels, aCheckBoxDrawsItsMarkAtItsLeftEdgeAndItsTitleAfterIt)
{
    const auto box = AppKit::make<StyledCheckBox>(CGRect{{20, 20}, {100, 20}});
    box->setTitle("Loop");
    box->setBordered(false);
    box->setState(AppKit::NSControlStateValueOn);
    tester.content().addSubview(box);
    const auto bitmap = render();
    // The on mark is blue inside its box, around its white tick: the art's box spans 3 to 14 of
    // the image, which starts two points left of the check box.
    EXPECT_TRUE(isBlue(at(*bitmap, 20 + 2, 30)));
    EXPECT_TRUE(isBlue(at(*bitmap, 20 + 10, 30)));
    EXPECT_FALSE(isBlue(at(*bitmap, 20 + 14, 30)));
    // The band starts at x 34, past the mark's box, so only the title's ink is measured.
    const auto [left, right] = inkColumns(*bitmap, {{20 + 14, 22}, {60, 16}}, 150);
    EXPECT_GE(left, 20 + 16) << "the title starts at the check box's width";
    // The title's first ink must fall within 3 points of x 36.
    EXPECT_LT(left, 20 + 19);
}

TEST_F(ControlPixels, aPopUpWritesItsTitleTenPointsInAndItsArrowsAtItsRight)
{
    const auto popUp = StyledPopUpButton::make(CGRect{{20, 20}, {160, 24}}, false, std::nullopt);
    popUp->menu()->setItems({std::make_shared<AppKit::NSMenuItem>("Name", std::nullopt, "")});
    tester.content().addSubview(popUp);
    const auto bitmap = render();
    // The band spans x 20 to 160. Its first ink should sit 10 points in, at 30.
    const auto [left, right] = inkColumns(*bitmap, {{20, 26}, {140, 12}}, 170);
    EXPECT_NEAR(left, 20 + 10, 1.5) << "the title's ink starts at " << left;
    // The band spans x 166 to 180, the right 14 points of the 160-point pop-up.
    const auto arrows = inkColumns(*bitmap, {{20 + 146, 26}, {14, 12}}, 170);
    EXPECT_GT(arrows.second, arrows.first) << "the arrows lie in the right 14 points";
}

TEST_F(ControlPixels, theRingOfASegmentedControlSurroundsItsKeySegmentInsetByTwo)
{
    const auto segments = AppKit::make<StyledSegmentedControl>(CGRect{{20, 20}, {200, 30}});
    segments->setSegmentCount(2);
    segments->setLabel("One", 0);
    segments->setLabel("Two", 1);
    segments->setSelectedSegment(1);
    tester.content().addSubview(segments);
    tester.window().makeFirstResponder(segments);
    const auto bitmap = render();
    // segmentRect receives the second segment's frame from segmentFrames, so the ring's area is
    // measured in the control's bounds.
    const CGRect second = segments->styledCell()->segmentRect(1, segments->styledCell()->segmentFrames(segments->bounds())[1]);
    // 2.5 points in from the segment's left edge lands on a ring inset by two.
    EXPECT_TRUE(isBlue(at(*bitmap, 20 + second.minX() + 2.5, 20 + second.midY())));
    // The same height near the control's left edge is inside the first segment, which has no ring.
    EXPECT_FALSE(isBlue(at(*bitmap, 20 + 2.5, 20 + second.midY()))) << "not around the first segment";
}

TEST_F(ControlPixels, theLastSegmentEndsInItsOwnFillWithNothingAfterIt)
{
    const auto segments = AppKit::make<StyledSegmentedControl>(CGRect{});
    segments->setSegmentCount(3);
    for (const auto& [index, label] : {std::pair{0L, "Mix"}, {1L, "Osc"}, {2L, "Env"}}) {
        segments->setLabel(label, index);
        // A width of 0 lets each segment size to its label, so intrinsicContentSize then fits all
        // three.
        segments->setWidth(0, index);
    }
    // The frame is set only after the widths are known, so the last segment ends exactly at the
    // control's right edge.
    segments->setFrame({{10, 20}, segments->intrinsicContentSize()});
    tester.content().addSubview(segments);
    const auto bitmap = render();
    const CGRect last = segments->styledCell()->segmentFrames(segments->bounds())[2];
    const double middle = 20 + last.midY();
    // 3 points inside the last segment's left edge serves as the reference for its fill.
    const auto fill = at(*bitmap, 10 + last.minX() + 3, middle);
    // The last 1.5 and 0.5 points before the segment's end must still show the fill, with no gap
    // or edge there.
    for (const double x : {last.maxX() - 1.5, last.maxX() - 0.5}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(brightness(at(*bitmap, 10 + x, middle)), brightness(fill)) << "the tab's own fill up to its end";
    }
    // x 5 lies left of the control, which starts at 10. This gives the window's background
    // brightness to compare against.
    EXPECT_EQ(brightness(at(*bitmap, 10 + last.maxX() + 1.5, middle)), brightness(at(*bitmap, 5, middle))) << "the window's background after it";
}

} // namespace
} // namespace Lintel
