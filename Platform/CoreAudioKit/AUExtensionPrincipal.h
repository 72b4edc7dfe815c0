#pragma once

#include "CoreAudioKit/AUAudioUnitFactory.h"

#include <memory>

// How a host reaches an audio unit extension it has loaded: the extension's executable exports
// this one C function, which makes the extension's principal object (its view controller, which
// is also its audio unit factory) as the platform's extension loader would, and hands it over.
// A host looks it up by the name AUExtensionPrincipalSymbol. Main thread.
extern "C" void AUExtensionMakePrincipal(std::shared_ptr<CoreAudioKit::AUAudioUnitFactory>* principal);

namespace CoreAudioKit {

inline constexpr char AUExtensionPrincipalSymbol[] = "AUExtensionMakePrincipal";
using AUExtensionMakePrincipalFunction = decltype(&AUExtensionMakePrincipal);

} // namespace CoreAudioKit
