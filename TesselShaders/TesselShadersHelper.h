#pragma once

#include "SwiftUI/Shader.h"

#include <array>
#include <string>

namespace TesselShaders {

// SwiftUI shaders made from the functions of the module's library.
namespace TesselShadersHelper {

using float4 = std::array<float, 4>;

// "colorMatrixShader" with the four rows, in this order, each a four-float argument.
SwiftUI::Shader colorMatrixShader(float4 v0, float4 v1, float4 v2, float4 v3);
// "outsideSRGBShader", "outsideP3Shader" and "clampSRGBShader", with no arguments.
SwiftUI::Shader outsideSRGBShader();
SwiftUI::Shader outsideP3Shader();
SwiftUI::Shader clampSRGBShader();

// The library's function of that name, called with no arguments.
SwiftUI::Shader shader(const std::string& named);

} // namespace TesselShadersHelper

} // namespace TesselShaders
