/*
 * Registers the module's eight shader functions with Metal under the names its library file uses.
 * A guard makes the registrations run once, however often and from however many threads the
 * function is called.
 */
#include "TesselShaders/ShaderFunctions.h"

#include "TesselShaders/AboutShader.h"
#include "TesselShaders/AudioWaveformShader.h"
#include "TesselShaders/ColorEffectShaders.h"

namespace TesselShaders {

void registerShaderFunctions()
{
    // The static's initialiser runs once; concurrent first callers wait for it, and later calls
    // only read the flag.
    static const bool registered = [] {
        using namespace Metal;
        registerShaderFunction("audioWaveformVertexShader", VertexFunction(&AudioWaveform::vertexShader));
        registerShaderFunction("audioWaveformFragmentShader", FragmentFunction(&AudioWaveform::fragmentShader));
        registerShaderFunction("aboutVertexShader", VertexFunction(&About::vertexShader));
        registerShaderFunction("aboutFragmentShader", FragmentFunction(&About::fragmentShader));
        registerShaderFunction("colorMatrixShader", ColorEffectFunction(&ColorEffects::colorMatrix));
        registerShaderFunction("outsideSRGBShader", ColorEffectFunction(&ColorEffects::outsideSRGB));
        registerShaderFunction("outsideP3Shader", ColorEffectFunction(&ColorEffects::outsideP3));
        registerShaderFunction("clampSRGBShader", ColorEffectFunction(&ColorEffects::clampSRGB));
        return true;
    }();
    // The cast marks the flag as used; it carries no other meaning.
    static_cast<void>(registered);
}

} // namespace TesselShaders
