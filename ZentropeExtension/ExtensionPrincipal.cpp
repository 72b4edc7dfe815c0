#include "ZentropeExtension/Editor/AudioUnitViewController.h"

#include "Festoon/FestoonCore/FontRegistration.h"

#include "CoreAudioKit/AUExtensionPrincipal.h"
#include "Foundation/SystemLog.h"

namespace Zentrope {

namespace {

// The kit's fonts travel in the extension's bundle, where no host looks for fonts: the extension
// makes them known to its process as it is loaded, before any of its text is laid out.
[[maybe_unused]] const bool fontsRegistered = [] {
    const bool registered = Festoon::registerFonts();
    if (!registered) {
        Foundation::systemLog("the editor's fonts could not be registered; its texts fall back to other fonts");
    }
    return registered;
}();

} // namespace

} // namespace Zentrope

extern "C" __attribute__((visibility("default"))) void AUExtensionMakePrincipal(
    std::shared_ptr<CoreAudioKit::AUAudioUnitFactory>* principal)
{
    *principal = std::make_shared<Zentrope::AudioUnitViewController>();
}
