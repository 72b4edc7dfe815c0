#include "ZentropeExtension/Editor/AudioUnitViewController.h"

#include "ZentropeExtension/Kernel/ZentropeAudioUnit.h"

#include "Dispatch/DispatchQueue.h"

#include <exception>

namespace {

std::shared_ptr<Festoon::FestoonAudioUnit> makeZentropeAudioUnit(
    const AudioToolbox::AudioComponentDescription& componentDescription,
    AudioToolbox::AudioComponentInstantiationOptions options)
{
    return std::make_shared<ZentropeAudioUnit>(componentDescription, options);
}

} // namespace

AudioUnitViewController::AudioUnitViewController(std::optional<std::string> nibName,
                                                 std::shared_ptr<Foundation::Bundle> nibBundle)
    : AUViewController(std::move(nibName), std::move(nibBundle)), settings_(std::make_shared<Settings>()),
      audioUnitMaker_(makeZentropeAudioUnit)
{
}

std::shared_ptr<AudioToolbox::AUAudioUnit> AudioUnitViewController::createAudioUnit(
    const AudioToolbox::AudioComponentDescription& componentDescription)
{
    std::shared_ptr<Festoon::FestoonAudioUnit> unit;
    std::exception_ptr failure;
    // The settings model, its timer and its observable state are only touched on the main thread;
    // called there, sync runs the work directly rather than waiting for the queue.
    Dispatch::DispatchQueue::main().sync([&] {
        try {
            unit = audioUnitMaker_(componentDescription, 0);
        } catch (...) {
            failure = std::current_exception();
            return;
        }
        audioUnit_ = unit;
        settings_->configureAudioUnit(unit);
        settings_->setupParameterTreeListeners();
    });
    if (failure) {
        std::rethrow_exception(failure);
    }
    return unit;
}
