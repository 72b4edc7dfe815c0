#include "TesselShaders/TesselShadersHelper.h"

#include "support/ShaderTestSupport.h"

#include "TesselShaders/ModuleBundle.h"

#include "Metal/MTLDevice.h"

#include "Foundation/Bundle.h"
#include "testing/SourceLines.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

using namespace TesselShaders;
using SwiftUI::ShaderArgument;

TEST(TesselShadersBundleDeathTest, stopsNamingTheMissingBundleAndTheLineThatAskedForIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / ("tessel-empty-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(empty));
    // The line of the module's source that asks for its bundle.
    const auto asking = Testing::linesHolding(std::string(ZENTROPE_TEST_DATA_DIR) + "/ModuleBundle.cpp", "source_location::current()");
    ASSERT_EQ(asking.size(), 1u);
    EXPECT_DEATH(moduleBundle(), "^Fatal error: unable to find bundle named TesselShaders_TesselShaders: file "
                                 "TesselShaders/resource_bundle_accessor, line " + std::to_string(asking[0]) + "\n");
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(ZENTROPE_APP_BUNDLE_DIR));
    std::filesystem::remove_all(empty);
}

TEST(TesselShadersHelper, buildsEachShaderFromTheModulesLibraryWithItsArgumentsInOrder)
{
    const SwiftUI::Shader matrix = TesselShadersHelper::colorMatrixShader({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1});
    EXPECT_EQ(matrix.functionName(), "colorMatrixShader");
    EXPECT_EQ(matrix.library(), SwiftUI::ShaderLibrary::bundle(moduleBundle()));
    EXPECT_EQ(matrix.arguments(),
              (std::vector{ShaderArgument::float4({1, 0, 0, 0}), ShaderArgument::float4({0, 1, 0, 0}),
                           ShaderArgument::float4({0, 0, 1, 0}), ShaderArgument::float4({0, 0, 0, 1})}));

    // Every function named is one the module's library holds, of the colour-effect kind.
    const auto library = std::make_shared<Metal::MTLDevice>()->makeDefaultLibrary(*moduleBundle());
    for (const SwiftUI::Shader& shader : {matrix, TesselShadersHelper::outsideSRGBShader(), TesselShadersHelper::outsideP3Shader(),
                                          TesselShadersHelper::clampSRGBShader()}) {
        SCOPED_TRACE(shader.functionName());
        const auto function = library->makeFunction(shader.functionName());
        ASSERT_NE(function, nullptr);
        EXPECT_EQ(function->functionType(), Metal::MTLFunctionType::visible);
        EXPECT_EQ(shader.arguments().empty(), shader.functionName() != "colorMatrixShader");
    }
}
