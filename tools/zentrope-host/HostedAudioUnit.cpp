/*
 * Loads a component's executable with dlopen, finds the extension's principal-making function by
 * its exported symbol, and asks the principal for an audio unit for the component's description.
 * Each failure on the way becomes a HostError naming the executable or the component.
 */
#include "zentrope-host/HostedAudioUnit.h"

#include "zentrope-host/HostError.h"

#include "CoreAudioKit/AUExtensionPrincipal.h"

#include <dlfcn.h>

#include <exception>
#include <string>

namespace Zentrope {

HostedAudioUnit instantiateAudioUnit(const AudioComponentEntry& component)
{
    const std::string executable = component.executable.string();
    // RTLD_NOW resolves all symbols here, so a missing one fails this call; the handle is never
    // closed.
    void* library = dlopen(executable.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        throw HostError("cannot load the plug-in: " + std::string(dlerror()));
    }
    const auto makePrincipal = reinterpret_cast<CoreAudioKit::AUExtensionMakePrincipalFunction>(
        dlsym(library, CoreAudioKit::AUExtensionPrincipalSymbol));
    if (makePrincipal == nullptr) {
        throw HostError(executable + ": not an audio unit extension (it exports no "
                        + CoreAudioKit::AUExtensionPrincipalSymbol + ")");
    }
    HostedAudioUnit hosted{component, nullptr, nullptr};
    // The function fills in the shared pointer; an empty one after the call is treated as failure.
    makePrincipal(&hosted.principal);
    if (!hosted.principal) {
        throw HostError(executable + ": the extension made no principal object");
    }
    try {
        // Exceptions from the plug-in are wrapped with the component's name.
        hosted.unit = hosted.principal->createAudioUnit(component.description);
    } catch (const std::exception& error) {
        throw HostError(component.name + " could not make an audio unit: " + error.what());
    }
    if (!hosted.unit) {
        throw HostError(component.name + " made no audio unit");
    }
    return hosted;
}

} // namespace Zentrope
