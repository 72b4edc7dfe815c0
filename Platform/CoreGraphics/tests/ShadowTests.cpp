#include "CoreGraphics/CGBitmapContext.h"
#include "CoreGraphics/CGRecordingContext.h"

#include <gtest/gtest.h>

namespace CoreGraphics {

namespace {

constexpr CGColor black = CGColor(0, 0, 0, 1);
constexpr CGColor red = CGColor(1, 0, 0, 1);

} // namespace

// A 10 x 10 square at (10, 10), user space y up: columns 10...19 and rows 20...29 of a 40-point
// bitmap. Its shadow falls 5 right and 5 down: columns 15...24, rows 25...34.
TEST(Shadows, aShapeCastsItsShadowByTheOffsetWhateverTheTransformAndBlurSoftensItsEdge)
{
    for (const CGFloat scale : {1.0, 2.0}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const auto at = [scale](const CGBitmapContext& context, int x, int y) {
            return context.pixel(int(x * scale), int(y * scale));
        };
        CGBitmapContext hard({40, 40}, scale);
        hard.scaleBy(2, 2); // the offset does not follow the transform
        hard.setShadow(CGShadow{{5, -5}, 0, red});
        hard.setFillColor(black);
        hard.fill({{5, 5}, {5, 5}});
        EXPECT_EQ(at(hard, 12, 22), (CGBitmapContext::Pixel{0, 0, 0, 255})) << "the shape over its shadow";
        EXPECT_EQ(at(hard, 22, 32), (CGBitmapContext::Pixel{255, 0, 0, 255})) << "the shadow alone";
        EXPECT_EQ(at(hard, 8, 33).alpha, 0) << "beside both";

        CGBitmapContext soft({40, 40}, scale);
        soft.setShadow(CGShadow{{5, -5}, 6, red});
        soft.setFillColor(black);
        soft.fill({{10, 10}, {10, 10}});
        const int inside = at(soft, 21, 30).alpha;
        const int edge = at(soft, 25, 30).alpha;
        const int outside = at(soft, 28, 30).alpha;
        EXPECT_GT(inside, edge);
        EXPECT_GT(edge, outside);
        EXPECT_GT(outside, 0) << "the blur reaches beyond the shape";
        EXPECT_NEAR(edge, 128, 64) << "the pixel just past the edge is partly covered";
    }
}

TEST(Shadows, aLayerIsCompositedAsOnePictureWithOneShadow)
{
    CGBitmapContext context({30, 10}, 1);
    context.setAlpha(0.5);
    context.setShadow(CGShadow{{10, 0}, 0, red});
    context.beginTransparencyLayer();
    context.setFillColor(black);
    context.fill({{0, 0}, {10, 10}});
    context.fill({{5, 0}, {10, 10}}); // overlaps the first inside the layer
    context.endTransparencyLayer();
    EXPECT_EQ(context.state().alpha, 0.5) << "restored";

    // Inside the layer the overlap is simply black: the layer's alpha applies once, over all.
    EXPECT_EQ(context.pixel(7, 5).alpha, context.pixel(2, 5).alpha);
    EXPECT_NEAR(context.pixel(2, 5).alpha, 128, 1);
    EXPECT_EQ(context.pixel(22, 5).red, 255) << "one shadow of the whole layer";
    EXPECT_NEAR(context.pixel(22, 5).alpha, 128, 1);
}

// A layer bounded to what it draws gives the same pixels as an unbounded one, its blurred shadow
// reaching past the bounds; what it draws outside them is lost.
TEST(Shadows, aBoundedLayerDrawsAndCastsItsShadowAsAnUnboundedOneWithinItsBounds)
{
    for (const CGFloat scale : {1.0, 2.0}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const auto draw = [scale](std::optional<CGRect> bounds) {
            auto context = std::make_unique<CGBitmapContext>(CGSize{80, 60}, scale);
            context->translateBy(10, 5); // the bounds follow the transform
            context->setShadow(CGShadow{{3, -4}, 5, CGColor(0.2, 0.1, 0.4, 0.4)});
            if (bounds)
                context->beginTransparencyLayer(*bounds);
            else
                context->beginTransparencyLayer();
            context->setFillColor(black);
            context->fillEllipse({{20, 20}, {20, 15}});
            context->fill({{50, 40}, {5, 5}}); // outside the bounds below
            context->endTransparencyLayer();
            return context;
        };
        const auto unbounded = draw(std::nullopt);
        const auto bounded = draw(CGRect{{19, 19}, {22, 17}});
        int differing = 0;
        int shadowPastBounds = 0;
        for (int y = 0; y < bounded->pixelsHigh(); ++y)
            for (int x = 0; x < bounded->pixelsWide(); ++x) {
                // The square's pixels and its shadow's: columns 60...68 and rows 10...19 give or
                // take the blur, in points from the top left.
                const bool nearSquare = x >= 50 * scale && y <= 28 * scale;
                if (!nearSquare && !(bounded->pixel(x, y) == unbounded->pixel(x, y)))
                    ++differing;
                const bool pastBounds = x > 51 * scale || y > (60 - 24) * scale;
                if (!nearSquare && pastBounds && bounded->pixel(x, y).alpha > 0)
                    ++shadowPastBounds;
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(shadowPastBounds, 0) << "the shadow stopped at the bounds";
        EXPECT_EQ(bounded->pixel(int(62 * scale), int(12 * scale)).alpha, 0) << "drawn outside the bounds";
        EXPECT_EQ(unbounded->pixel(int(62 * scale), int(12 * scale)).alpha, 255);
    }
}

TEST(Shadows, theRecordingContextLogsLayersWithTheShadowTheyCast)
{
    CGRecordingContext context;
    const CGShadow shadow{{0, -4}, 4, CGColor(0, 0, 0, 0.3)};
    context.setShadow(shadow);
    context.beginTransparencyLayer();
    context.fill({{0, 0}, {1, 1}});
    context.endTransparencyLayer();
    context.fill({{0, 0}, {1, 1}}); // a call with a shadow is a layer of its own

    const auto& calls = context.calls();
    std::vector<CGRecordedCall::Kind> kinds;
    for (const auto& call : calls)
        kinds.push_back(call.kind);
    using Kind = CGRecordedCall::Kind;
    EXPECT_EQ(kinds, (std::vector{Kind::beginLayer, Kind::fill, Kind::endLayer, Kind::beginLayer, Kind::fill, Kind::endLayer}));
    EXPECT_EQ(calls[1].shadow, std::nullopt) << "nothing inside a layer casts a shadow";
    EXPECT_EQ(calls[2].shadow, shadow);
    EXPECT_EQ(calls[5].shadow, shadow);
}

} // namespace CoreGraphics
