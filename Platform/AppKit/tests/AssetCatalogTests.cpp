/*
 * Tests the lookups NSImage::named and NSColor::named make in a bundle's Assets folder built by
 * CatalogFixture: choosing the 1x or 2x bitmap for the context's scale, drawing upright in flipped
 * contexts, tinting template images, stretching by cap insets, reading colours from JSON, and
 * listing and logging each missing name once. Most checks draw through `drawn`, which makes a
 * fresh bitmap the current NSGraphicsContext for one drawing and restores the previous state
 * afterwards, then read single pixels; one check records the draw call instead. SetUp clears the
 * catalog's list of missing assets so each test sees only its own misses.
 */
#include "AppKit/AssetCatalog.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImage.h"

#include "CoreGraphics/CGRecordingContext.h"
#include "Foundation/SystemLog.h"

#include "CatalogFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace CoreGraphics {

// gtest finds this printer by argument-dependent lookup, so it has to live in CoreGraphics; failed
// pixel comparisons then show the four channel values.
void PrintTo(const CGBitmapContext::Pixel& p, std::ostream* out)
{
    *out << '(' << int(p.red) << ", " << int(p.green) << ", " << int(p.blue) << ", " << int(p.alpha) << ')';
}

} // namespace CoreGraphics

namespace AppKit {
namespace {

using namespace CoreGraphics;
using Pixel = CGBitmapContext::Pixel;

constexpr CGColor red{1, 0, 0, 1};
constexpr CGColor blue{0, 0, 1, 1};
// Pixels as read back: channels from 0 to 255, with alpha last.
constexpr Pixel opaqueRed{255, 0, 0, 255};
constexpr Pixel opaqueBlue{0, 0, 255, 255};
constexpr Pixel opaqueGreen{0, 255, 0, 255};
constexpr Pixel transparent{0, 0, 0, 0};

// Filling an infinite rectangle covers the whole bitmap, whatever its transform.
void fillWith(CGColor color, CGBitmapContext& bitmap)
{
    bitmap.setFillColor(color);
    bitmap.fill(CGRect::infinite());
}

// A new bitmap of the size and scale, after the drawing function ran with it as the current
// graphics context (flipped: origin at the top left, y down).
template <typename Draw>
std::shared_ptr<CGBitmapContext> drawn(CGSize size, CGFloat scale, bool flipped, Draw draw)
{
    auto bitmap = std::make_shared<CGBitmapContext>(size, scale);
    // For a flipped context the transform moves the origin to the top and inverts y, and the
    // NSGraphicsContext is also told it is flipped, so the drawing sees y pointing down.
    if (flipped) {
        bitmap->translateBy(0, size.height);
        bitmap->scaleBy(1, -1);
    }
    // Saving first lets the restore put back whichever context was current before, so later
    // drawing in the test is unaffected.
    NSGraphicsContext::saveGraphicsState();
    NSGraphicsContext::setCurrent(std::make_shared<NSGraphicsContext>(bitmap, flipped));
    draw();
    NSGraphicsContext::restoreGraphicsState();
    return bitmap;
}

class Catalog : public ::testing::Test {
protected:
    void SetUp() override { AssetCatalog::clearMissingAssets(); }
    testing::CatalogFixture fixture;
};

TEST_F(Catalog, picksThe2xBitmapOnA2xContextAndThe1xOneOtherwise)
{
    // The 1x bitmap is red and the 2x one blue, so the colour drawn shows which bitmap was picked.
    fixture.image("knobs/dial_01", R"({"size": [4, 4]})", {4, 4}, {1, 2},
                  [](CGBitmapContext& bitmap, int scale) { fillWith(scale == 2 ? blue : red, bitmap); });
    // An image with only a 2x bitmap still draws at 1x, from that bitmap.
    fixture.image("only2x", R"({"size": [4, 4]})", {4, 4}, {2}, [](CGBitmapContext& bitmap, int) { fillWith(blue, bitmap); });
    const std::shared_ptr<NSImage> dial = NSImage::named("knobs/dial_01", fixture.bundle());
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->size(), (CGSize{4, 4}));
    EXPECT_FALSE(dial->isTemplate());
    EXPECT_EQ(dial->capInsets(), NSEdgeInsets{});
    EXPECT_EQ(NSImage::named("knobs/dial_01", fixture.bundle()), dial) << "looked up once, then kept";

    EXPECT_EQ(drawn({4, 4}, 1, false, [&] { dial->draw({{0, 0}, {4, 4}}); })->pixel(2, 2), opaqueRed);
    EXPECT_EQ(drawn({4, 4}, 2, false, [&] { dial->draw({{0, 0}, {4, 4}}); })->pixel(2, 2), opaqueBlue);
    const std::shared_ptr<NSImage> only2x = NSImage::named("only2x", fixture.bundle());
    EXPECT_EQ(drawn({4, 4}, 1, false, [&] { only2x->draw({{0, 0}, {4, 4}}); })->pixel(2, 2), opaqueBlue);

    // A recording context at scale 2 logs the call instead of pixels: the 4-point image comes from
    // its 8x8 bitmap and is drawn into 1,2,4,4 at alpha 0.5 with an identity transform.
    auto log = std::make_shared<CGRecordingContext>(2);
    NSGraphicsContext::setCurrent(std::make_shared<NSGraphicsContext>(log, false));
    dial->draw({{1, 2}, {4, 4}}, 0.5);
    NSGraphicsContext::setCurrent(nullptr);
    ASSERT_EQ(log->calls().size(), 1u);
    EXPECT_EQ(log->calls()[0].description(), "image \"knobs/dial_01\" 8x8 in 1 2 4 4 alpha 0.5 ctm 1 0 0 1 0 0");
    // None of these lookups missed.
    EXPECT_THAT(AssetCatalog::missingAssets(), ::testing::IsEmpty());
}

TEST_F(Catalog, drawsImagesUprightInFlippedContextsToo)
{
    // In the bitmap's y-up coordinates red fills y 2 to 4 and blue the rows below, so red is the
    // image's top half.
    fixture.image("halves", R"({"size": [4, 4]})", {4, 4}, {1}, [](CGBitmapContext& bitmap, int) {
        fillWith(blue, bitmap);
        bitmap.setFillColor(red);
        bitmap.fill({{0, 2}, {4, 2}});
    });
    const std::shared_ptr<NSImage> halves = NSImage::named("halves", fixture.bundle());
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "y up");
        // The 4x4 image goes into a 4x8 bitmap at y 2, leaving two rows clear above and below. The
        // drawn rectangle is the same either way, so pixel rows 2 to 5 (counted from the top) must
        // show red above blue in both orientations.
        const auto bitmap = drawn({4, 8}, 1, flipped, [&] { halves->draw({{0, 2}, {4, 4}}); });
        EXPECT_EQ(bitmap->pixel(2, 2), opaqueRed) << "the top half at the top";
        EXPECT_EQ(bitmap->pixel(2, 5), opaqueBlue);
        EXPECT_EQ(bitmap->pixel(2, 0), transparent);
        EXPECT_EQ(bitmap->pixel(2, 7), transparent);
    }
}

TEST_F(Catalog, tintsATemplateImageWithTheTintAndNothingElse)
{
    // Fills the left half with the bitmap's default fill colour, which the checks below expect to
    // read as opaque black.
    const auto leftHalf = [](CGBitmapContext& bitmap, int) { bitmap.fill({{0, 0}, {2, 4}}); };
    fixture.image("arrow", R"({"size": [4, 4], "template": true})", {4, 4}, {1}, leftHalf);
    fixture.image("plain", R"({"size": [4, 4], "template": false})", {4, 4}, {1}, leftHalf);
    const std::shared_ptr<NSImage> arrow = NSImage::named("arrow", fixture.bundle());
    const std::shared_ptr<NSImage> plain = NSImage::named("plain", fixture.bundle());
    ASSERT_TRUE(arrow->isTemplate());
    const NSColor green(0, 1, 0, 1);

    // With a tint, the drawn half turns green and the empty right half stays transparent, so the
    // tint follows the image's alpha.
    const auto tinted = drawn({4, 4}, 1, false, [&] { arrow->draw({{0, 0}, {4, 4}}, 1, green); });
    EXPECT_EQ(tinted->pixel(1, 1), opaqueGreen);
    EXPECT_EQ(tinted->pixel(3, 1), transparent);
    const Pixel black{0, 0, 0, 255};
    EXPECT_EQ(drawn({4, 4}, 1, false, [&] { arrow->draw({{0, 0}, {4, 4}}); })->pixel(1, 1), black) << "no tint given";
    EXPECT_EQ(drawn({4, 4}, 1, false, [&] { plain->draw({{0, 0}, {4, 4}}, 1, green); })->pixel(1, 1), black) << "not a template";
}

TEST_F(Catalog, keepsTheCapsOfAStretchedImageAtTheirSizeInPoints)
{
    // A 6-point pill with 2-point red caps all round and a blue middle, at 1x and 2x.
    fixture.image("pill", R"({"size": [6, 6], "capInsets": [2, 2, 2, 2]})", {6, 6}, {1, 2}, [](CGBitmapContext& bitmap, int) {
        fillWith(red, bitmap);
        bitmap.setFillColor(blue);
        bitmap.fill({{2, 2}, {2, 2}});
    });
    const std::shared_ptr<NSImage> pill = NSImage::named("pill", fixture.bundle());
    EXPECT_EQ(pill->capInsets(), (NSEdgeInsets{2, 2, 2, 2}));
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // The 6x6 pill is stretched to 20x10. The 2-point caps keep their size, so only x 2 to 18
        // and y 2 to 8 show the stretched blue middle.
        const auto bitmap = drawn({20, 10}, scale, false, [&] { pill->draw({{0, 0}, {20, 10}}); });
        // Maps a point to its pixel at this scale, so the same points check both scales.
        const auto at = [&](CGFloat x, CGFloat y) { return bitmap->pixel(int(x * scale), int(y * scale)); };
        EXPECT_EQ(at(1, 5), opaqueRed) << "left cap";
        // A plain 20/6 stretch would map x 2.5 back to x 0.75 of the image, which is inside the
        // red cap.
        EXPECT_EQ(at(2.5, 5), opaqueBlue) << "a plain stretch would still be red here";
        EXPECT_EQ(at(17.5, 5), opaqueBlue);
        EXPECT_EQ(at(18.5, 5), opaqueRed) << "right cap";
        EXPECT_EQ(at(10, 1), opaqueRed) << "top cap";
        EXPECT_EQ(at(10, 2.5), opaqueBlue);
        EXPECT_EQ(at(10, 8.5), opaqueRed) << "bottom cap";
        EXPECT_EQ(at(19.5, 9.5), opaqueRed) << "corner";
    }
}

TEST_F(Catalog, readsNamedColoursFromColorsJson)
{
    // Names may contain slashes; each value lists red, green, blue and alpha.
    fixture.colors(R"({"pluginGrey": [0.6, 0.62, 0.65, 1], "Background/Darkest": [0, 0.1, 0.2, 0.5]})");
    const std::shared_ptr<NSColor> grey = NSColor::named("pluginGrey", fixture.bundle());
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->cgColor(), (CGColor{0.6, 0.62, 0.65, 1}));
    ASSERT_NE(NSColor::named("Background/Darkest", fixture.bundle()), nullptr);
    EXPECT_EQ(NSColor::named("Background/Darkest", fixture.bundle())->cgColor(), (CGColor{0, 0.1, 0.2, 0.5}));
    EXPECT_THAT(AssetCatalog::missingAssets(), ::testing::IsEmpty());
}

TEST_F(Catalog, logsEachMissingNameOnceAndListsIt)
{
    fixture.colors(R"({"background": [0, 0, 0, 1]})");
    // An image with a manifest but no bitmap at any scale, and one whose size is not a pair of
    // numbers, count as missing just like an unknown name.
    fixture.image("no-bitmap", R"({"size": [4, 4]})", {4, 4}, {}, [](CGBitmapContext&, int) {});
    fixture.image("malformed", R"({"size": "large"})", {4, 4}, {1}, [](CGBitmapContext&, int) {});
    const std::string folder = (fixture.bundle().resourcePath() / "Assets").string();

    std::vector<std::string> log;
    // Captures system log messages during the lookups; the previous sink is put back after the
    // loop.
    const Foundation::SystemLogSink previous =
        Foundation::setSystemLogSink([&log](std::string_view message) { log.emplace_back(message); });
    // Each name is looked up twice. The second round must neither log nor list a name again, so
    // the log holds four messages, one per name.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(NSImage::named("chaos-button-nope", fixture.bundle()), nullptr);
        EXPECT_EQ(NSColor::named("nope", fixture.bundle()), nullptr);
        EXPECT_EQ(NSImage::named("no-bitmap", fixture.bundle()), nullptr);
        EXPECT_EQ(NSImage::named("malformed", fixture.bundle()), nullptr);
    }
    Foundation::setSystemLogSink(previous);

    // Misses are listed in the order they were first met, each as its kind, its quoted name and
    // the Assets folder.
    EXPECT_THAT(AssetCatalog::missingAssets(),
                ::testing::ElementsAre("image \"chaos-button-nope\" in " + folder, "color \"nope\" in " + folder,
                                       "image \"no-bitmap\" in " + folder, "image \"malformed\" in " + folder));
    ASSERT_EQ(log.size(), 4u);
    // The log message also says why: an unknown image name has no readable manifest.
    EXPECT_EQ(log[0], "No image \"chaos-button-nope\" in " + folder + " (no readable manifest)");
    EXPECT_THAT(log[3], ::testing::StartsWith("No image \"malformed\" in " + folder + " (a malformed manifest"));
}

} // namespace
} // namespace AppKit
