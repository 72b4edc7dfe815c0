/*
 * Tests rgba16Float textures: components are rounded to half precision, regions are copied in and
 * out, sampling blends between pixel centres and clamps outside coordinates, and the device makes
 * only that texture format and no empty buffers.
 */
#include "Metal/MTLDevice.h"

#include <gtest/gtest.h>

#include <array>

using namespace Metal;

TEST(Texture, storesEachComponentAsTheNearest16BitFloat)
{
    const auto device = std::make_shared<MTLDevice>();
    const auto texture = device->makeTexture({MTLPixelFormat::rgba16Float, 2, 1});
    // 65504 is the largest finite half, 70000 is beyond it, and 1/3 has no exact half value.
    texture->write({1.0f / 3, 65504, 70000, -2.5f}, 1, 0);

    const float4 stored = texture->read(1, 0);
    EXPECT_EQ(stored.x, float(half(1.0f / 3)));
    EXPECT_NE(stored.x, 1.0f / 3);
    EXPECT_EQ(stored.y, 65504);
    EXPECT_TRUE(std::isinf(stored.z)); // beyond the format's range
    EXPECT_EQ(stored.w, -2.5f);        // extended range: negative values stay
    EXPECT_EQ(texture->read(0, 0), (float4{}));
    // A read outside the texture gives zero instead of failing.
    EXPECT_EQ(texture->read(2, 0), (float4{})) << "outside";
}

TEST(Texture, copiesRegionsInAndOut)
{
    const auto device = std::make_shared<MTLDevice>();
    const auto texture = device->makeTexture({MTLPixelFormat::rgba16Float, 3, 2});
    const std::array<half, 8> pixels = {half(1), half(2), half(3), half(4), half(5), half(6), half(7), half(8)};
    // Region (1, 1) with size 2 by 1 is two pixels of four halves, 16 bytes; pixel (2, 1) takes
    // the second four values.
    texture->replace({1, 1, 2, 1}, pixels.data(), sizeof(pixels));
    EXPECT_EQ(texture->read(2, 1), (float4{5, 6, 7, 8}));

    std::array<half, 8> copied{};
    texture->getBytes(copied.data(), sizeof(copied), {1, 1, 2, 1});
    EXPECT_EQ(copied, pixels);

    texture->replace({2, 1, 2, 1}, pixels.data(), sizeof(pixels)); // reaches beyond the right edge
    // The region reaching past the right edge is not written, so (2, 1) keeps 5 to 8 instead of
    // taking 1 to 4.
    EXPECT_EQ(texture->read(2, 1), (float4{5, 6, 7, 8}));
}

TEST(Texture, samplesBetweenPixelCentresAndRepeatsItsEdges)
{
    const auto device = std::make_shared<MTLDevice>();
    const auto texture = device->makeTexture({MTLPixelFormat::rgba16Float, 2, 1});
    texture->write({0, 0, 0, 1}, 0, 0);
    texture->write({1, 0, 0, 1}, 1, 0);

    // With 2 pixels the centres lie at u = 0.25 and 0.75; u = 0.5 blends them equally.
    EXPECT_FLOAT_EQ(texture->sample({0.25f, 0.5f}).x, 0);   // the first centre
    EXPECT_FLOAT_EQ(texture->sample({0.5f, 0.5f}).x, 0.5f); // halfway
    EXPECT_FLOAT_EQ(texture->sample({0.75f, 0.5f}).x, 1);
    // Coordinates outside the texture take the nearest edge pixel.
    EXPECT_FLOAT_EQ(texture->sample({-3, 7}).x, 0);
    EXPECT_FLOAT_EQ(texture->sample({9, -1}).x, 1);
}

TEST(Texture, theDeviceMakesOnlyTheFormatItDraws)
{
    const auto device = std::make_shared<MTLDevice>();
    EXPECT_EQ(device->makeTexture({MTLPixelFormat::bgra8Unorm, 4, 4}), nullptr);
    // A zero-length buffer is refused.
    EXPECT_EQ(device->makeBuffer(nullptr, 0), nullptr);
}
