/*
 * Finds the module's resource bundle once, and registers the module's shader functions first, so
 * that the library inside it can be opened by name. The lookup runs in a function-local static, so
 * it happens on the first call from any thread, and later calls return the same pointer.
 */
#include "TesselShaders/ModuleBundle.h"

#include "TesselShaders/AboutShader.h"
#include "TesselShaders/AudioWaveformShader.h"
#include "TesselShaders/ColorEffectShaders.h"

#include "Foundation/ModuleResourceBundle.h"

#include <source_location>

namespace TesselShaders {

namespace {

// A namespace-scope object, so its address stays valid for every lookup.
const BundleFinder bundleFinder;

// The code of the functions that the bundle's library file names.
void registerShaderFunctions()
{
    using namespace Metal;
    // Eight functions of three kinds: a vertex and a fragment function for each of the two
    // full-view shaders, and four colour effects.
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
    // A static initialised by a lambda runs once, and concurrent first calls wait for it, so
    // registration and lookup happen once.
    static const std::shared_ptr<Foundation::Bundle> bundle = [] {
        // Registration comes before the bundle is returned, so no caller gets the bundle before
        // its functions are known.
        registerShaderFunctions();
        // A missing bundle is reported from this line.
        return Foundation::moduleResourceBundle("TesselShaders_TesselShaders", &bundleFinder,
                                                "TesselShaders/resource_bundle_accessor", std::source_location::current().line());
    }();
    return bundle;
}

} // namespace TesselShaders
