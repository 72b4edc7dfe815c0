/*
 * Builds SwiftUI shaders from the functions in the module bundle's shader library, looked up by
 * name and called with their arguments. Every lookup goes through library(), which first registers
 * the shader functions and then names the bundle's library.
 */
#include "TesselShaders/TesselShadersHelper.h"

#include "TesselShaders/ModuleBundle.h"
#include "TesselShaders/ShaderFunctions.h"

namespace TesselShaders::TesselShadersHelper {

namespace {

SwiftUI::ShaderLibrary library()
{
    registerShaderFunctions();
    return SwiftUI::ShaderLibrary::bundle(moduleBundle());
}

} // namespace

SwiftUI::Shader colorMatrixShader(float4 v0, float4 v1, float4 v2, float4 v3)
{
    using SwiftUI::ShaderArgument;
    return library().function("colorMatrixShader")(
        {ShaderArgument::float4(v0), ShaderArgument::float4(v1), ShaderArgument::float4(v2), ShaderArgument::float4(v3)});
}

SwiftUI::Shader outsideSRGBShader() { return library().function("outsideSRGBShader")(); }

// outsideP3Shader and clampSRGBShader go through shader(), the same lookup that outsideSRGBShader
// spells out.
SwiftUI::Shader outsideP3Shader() { return shader("outsideP3Shader"); }

SwiftUI::Shader clampSRGBShader() { return shader("clampSRGBShader"); }

SwiftUI::Shader shader(const std::string& named) { return library().function(named)(); }

} // namespace TesselShaders::TesselShadersHelper
