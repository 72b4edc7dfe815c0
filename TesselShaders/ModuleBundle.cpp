#include "TesselShaders/ModuleBundle.h"

#include "TesselShaders/AboutShader.h"
#include "TesselShaders/AudioWaveformShader.h"
#include "TesselShaders/ColorEffectShaders.h"

#include "Foundation/ModuleResourceBundle.h"

namespace TesselShaders {

namespace {

const BundleFinder bundleFinder;

// The line of the accessor that a missing bundle is reported from, as the module has always named it.
constexpr unsigned accessorLine = 44;

// The code of the functions that the bundle's library file names.
void registerShaderFunctions()
{
    using namespace Metal;
    registerShaderFunction("audioWaveformVertexShader", VertexFunction(&AudioWaveform::vertexShader));
    registerShaderFunction("audioWaveformFragmentShader", FragmentFunction(&AudioWaveform::fragmentShader));
    registerShaderFunction("aboutVertexShader", VertexFunction(&About::vertexShader));
    registerShaderFunction("aboutFragmentShader", FragmentFunction(&About::fragmentShader));
    registerShaderFunction("colorMatrixShader", ColorEffectFunction(&ColorEffects::colorMatrix));
    registerShaderFunction("outsideSRGBShader", ColorEffectFunction(&ColorEffects::outsideSRGB));
    registerShaderFunction("outsideP3Shader", ColorEffectFunction(&ColorEffects::outsideP3));
    registerShaderFunction("clampSRGBShader", ColorEffectFunction(&ColorEffects::clampSRGB));
}

} // namespace

const std::shared_ptr<Foundation::Bundle>& moduleBundle()
{
    static const std::shared_ptr<Foundation::Bundle> bundle = [] {
        registerShaderFunctions();
        return Foundation::moduleResourceBundle("TesselShaders_TesselShaders", &bundleFinder,
                                                "TesselShaders/resource_bundle_accessor", accessorLine);
    }();
    return bundle;
}

} // namespace TesselShaders
