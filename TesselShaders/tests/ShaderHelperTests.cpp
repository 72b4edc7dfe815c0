/*
 * Checks that the helper's shaders name the module bundle's library and carry the matrix rows as
 * four float4 arguments in order. It also checks that each function they name is one a Metal
 * library built from the same bundle holds as a visible function.
 */
#include "TesselShaders/TesselShadersHelper.h"

#include "support/ShaderTestSupport.h"

#include "TesselShaders/ModuleBundle.h"
#include "TesselShaders/ShaderFunctions.h"

#include "Metal/MTLDevice.h"

#include <gtest/gtest.h>

using namespace TesselShaders;
using SwiftUI::ShaderArgument;

TEST(TesselShadersHelper, buildsEachShaderFromTheModulesLibraryWithItsArgumentsInOrder)
{
    const SwiftUI::Shader matrix = TesselShadersHelper::colorMatrixShader({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1});
    EXPECT_EQ(matrix.functionName(), "colorMatrixShader");
    EXPECT_EQ(matrix.library(), SwiftUI::ShaderLibrary::bundle(moduleBundle()));
    EXPECT_EQ(matrix.arguments(),
              (std::vector{ShaderArgument::float4({1, 0, 0, 0}), ShaderArgument::float4({0, 1, 0, 0}),
                           ShaderArgument::float4({0, 0, 1, 0}), ShaderArgument::float4({0, 0, 0, 1})}));

    // Every function named is one the module's library holds, of the colour-effect kind.
    registerShaderFunctions();
    // The functions are registered before this library is made, as the helper does before each
    // lookup.
    const auto library = std::make_shared<Metal::MTLDevice>()->makeDefaultLibrary(*moduleBundle());
    for (const SwiftUI::Shader& shader : {matrix, TesselShadersHelper::outsideSRGBShader(), TesselShadersHelper::outsideP3Shader(),
                                          TesselShadersHelper::clampSRGBShader()}) {
        SCOPED_TRACE(shader.functionName());
        const auto function = library->makeFunction(shader.functionName());
        ASSERT_NE(function, nullptr);
        EXPECT_EQ(function->functionType(), Metal::MTLFunctionType::visible);
        // Only colorMatrixShader takes arguments; the other three are built with none.
        EXPECT_EQ(shader.arguments().empty(), shader.functionName() != "colorMatrixShader");
    }
}
