/*
 * Checks that AboutRenderer fails as a whole when its second texture is missing: the
 * MTKTextureLoaderError it throws must quote the missing texture's name.
 */
#include "TesselShaders/AboutRenderer.h"

#include "support/ShaderTestSupport.h"

#include "MetalKit/MTKTextureLoader.h"

#include <gtest/gtest.h>

// This program's main bundle holds the module's bundle without "marl-noise".
TEST(AboutRenderer, isNotMadeWithoutTheNoiseEvenThoughTheLogoLoaded)
{
    const auto view = makeShaderView({40, 30});
    try {
        TesselShaders::AboutRenderer renderer(*view);
        ADD_FAILURE() << "made";
    } catch (const MetalKit::MTKTextureLoaderError& error) {
        EXPECT_NE(std::string(error.what()).find("\"marl-noise\""), std::string::npos) << error.what();
    }
}
