#include "ZentropeExtension/Editor/AudioUnitViewController.h"

#include "CoreAudioKit/AUExtensionPrincipal.h"

extern "C" __attribute__((visibility("default"))) void AUExtensionMakePrincipal(
    std::shared_ptr<CoreAudioKit::AUAudioUnitFactory>* principal)
{
    *principal = std::make_shared<AudioUnitViewController>();
}
