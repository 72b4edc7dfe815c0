/*
 * Checks the CPU versions of the colour-effect functions: the colour matrix, the sRGB and P3
 * out-of-gamut markers, and the sRGB clamp.
 */
#include "TesselShaders/ColorEffectShaders.h"

#include <gtest/gtest.h>

#include <array>

using namespace Metal;
namespace Effects = TesselShaders::ColorEffects;

TEST(ColorEffects, theColourMatrixMultipliesByItsRows)
{
    const float4 colour = {0.1f, 0.2f, 0.3f, 0.9f};
    const std::array<float4, 4> identity = {float4{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    // Each output component is one row's dot product with the colour, so the identity gives the
    // colour back unchanged.
    EXPECT_EQ(Effects::colorMatrix({}, colour, identity), colour);
    const std::array<float4, 4> swapRedBlue = {float4{0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}};
    EXPECT_EQ(Effects::colorMatrix({}, colour, swapRedBlue), (float4{0.3f, 0.2f, 0.1f, 0.9f}));
    // With only the first two rows given, blue and alpha come out 0, so rows past the end of the
    // span add nothing.
    EXPECT_EQ(Effects::colorMatrix({}, colour, std::span(swapRedBlue).first(2)), (float4{0.3f, 0.2f, 0, 0}));
}

TEST(ColorEffects, gamutMarkersFlagOnlyColoursOutsideTheirGamut)
{
    struct Case {
        const char* name;
        float4 colour;
        bool outsideSRGB;
        bool outsideP3;
    };
    const Case cases[] = {
        {"mid grey", {0.5f, 0.5f, 0.5f, 1}, false, false},
        {"white", {1, 1, 1, 1}, false, false},
        {"brighter than white", {1.2f, 0.5f, 0.5f, 1}, true, true},
        // Linear sRGB of P3's pure green: outside sRGB, on P3's edge.
        {"P3 green", {-0.2249f, 1.0421f, -0.0786f, 1}, true, false},
        {"negative", {-0.5f, 0.5f, 0.5f, 1}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A colour counts as flagged when the function returns the marker value exactly.
        EXPECT_EQ(Effects::outsideSRGB({}, c.colour, {}) == Effects::outOfGamutMarker, c.outsideSRGB);
        EXPECT_EQ(Effects::outsideP3({}, c.colour, {}) == Effects::outOfGamutMarker, c.outsideP3);
    }
    // The clamp limits red, green and blue to 0..1 and leaves alpha at 0.7.
    EXPECT_EQ(Effects::clampSRGB({}, {1.5f, -0.25f, 0.5f, 0.7f}, {}), (float4{1, 0, 0.5f, 0.7f}));
}
