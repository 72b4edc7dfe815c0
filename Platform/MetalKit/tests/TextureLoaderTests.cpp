/*
 * Checks that MTKTextureLoader picks the file for the scale, falls back to the only file present,
 * converts sRGB to linear light with straight alpha, and throws for an absent picture. The PNGs it
 * reads are written into a bundle in a temporary folder.
 */
#include "MetalKit/MTKTextureLoader.h"

#include "CoreGraphics/CGBitmapContext.h"
#include "CoreGraphics/CGColor.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace MetalKit;

namespace {

// A bundle in the folder whose catalogue holds "swatch" at 1x (2 x 1 pixels) and 2x (4 x 2), and
// "alone" at 2x only.
std::shared_ptr<Foundation::Bundle> bundleWithPictures(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder / "Assets");
    const auto write = [&](const char* file, CoreGraphics::CGSize size, CoreGraphics::CGColor colour) {
        CoreGraphics::CGBitmapContext context(size, 1);
        context.setFillColor(colour);
        context.fill({{0, 0}, size});
        ASSERT_TRUE(context.writePNG((folder / "Assets" / file).string()));
    };
    write("swatch.png", {2, 1}, {1, 0.5, 0, 1});
    // The 2x swatch is half clear, so undoing the file's premultiplication shows in the red read
    // back.
    write("swatch@2x.png", {4, 2}, {1, 0.5, 0, 0.5});
    write("alone@2x.png", {4, 2}, {0, 0, 1, 1});
    return Foundation::Bundle::open(folder);
}

} // namespace

TEST(TextureLoader, picksThePictureOfTheScaleAndStoresLinearLightWithStraightAlpha)
{
    const Testing::TemporaryFolder folder;
    const auto bundle = bundleWithPictures(folder.path());
    MTKTextureLoader loader(std::make_shared<Metal::MTLDevice>());

    const auto single = loader.newTexture("swatch", 1, *bundle);
    EXPECT_EQ(single->width(), 2);
    EXPECT_EQ(single->height(), 1);
    const Metal::float4 pixel = single->read(1, 0);
    EXPECT_FLOAT_EQ(pixel.x, 1);
    EXPECT_NEAR(pixel.y, 0.2140f, 0.002f) << "sRGB's 0.5 is linear 0.214";
    EXPECT_EQ(pixel.w, 1);

    const auto doubled = loader.newTexture("swatch", 2, *bundle);
    EXPECT_EQ(doubled->width(), 4);
    // Red 1 at alpha 0.5 is held premultiplied in the image, so reading about 1 shows the loader
    // undid it.
    EXPECT_NEAR(doubled->read(3, 1).x, 1, 0.01f) << "not premultiplied";
    EXPECT_NEAR(doubled->read(3, 1).w, 0.5f, 0.01f);

    EXPECT_EQ(loader.newTexture("alone", 1, *bundle)->width(), 4) << "the only picture there is";
    EXPECT_THROW(loader.newTexture("missing", 2, *bundle), MTKTextureLoaderError);
}
