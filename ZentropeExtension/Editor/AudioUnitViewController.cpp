/*
 * Creates the extension's audio units for the host and shows the editor. Construction builds the
 * settings model and installs the default maker. createAudioUnit runs the maker on the main
 * thread, stores the unit, and binds the model to the unit and its parameter tree. Loading the
 * view hosts MainView with the model in its environment. Appearing hands the host window and its
 * first responder to the model.
 */
#include "ZentropeExtension/Editor/AudioUnitViewController.h"

#include "ZentropeExtension/Editor/MainView.h"
#include "ZentropeExtension/Kernel/ZentropeAudioUnit.h"

#include "Festoon/FestoonCore/NSViewExtensions.h"

#include "Dispatch/DispatchQueue.h"

#include <exception>

namespace Zentrope {

namespace {

// The default maker; it has the same function type as a test's replacement, so either can be
// stored in the same member.
std::shared_ptr<Festoon::FestoonAudioUnit> makeZentropeAudioUnit(
    const AudioToolbox::AudioComponentDescription& componentDescription,
    AudioToolbox::AudioComponentInstantiationOptions options)
{
    return std::make_shared<ZentropeAudioUnit>(componentDescription, options);
}

} // namespace

AudioUnitViewController::AudioUnitViewController(std::optional<std::string> nibName,
                                                 std::shared_ptr<Foundation::Bundle> nibBundle)
    : AUViewController(std::move(nibName), std::move(nibBundle)), settingsModel(std::make_shared<Settings>()),
      audioUnitMaker(makeZentropeAudioUnit)
{
}

std::shared_ptr<AudioToolbox::AUAudioUnit> AudioUnitViewController::createAudioUnit(
    const AudioToolbox::AudioComponentDescription& componentDescription)
{
    // The result and any exception are carried out of the block, so the throw happens on the
    // caller's thread after sync returns, not inside the queued work.
    std::shared_ptr<Festoon::FestoonAudioUnit> unit;
    std::exception_ptr failure;
    // The settings model, its timer and its observable state are only touched on the main thread;
    // called there, sync runs the work directly rather than waiting for the queue.
    Dispatch::DispatchQueue::main().sync([&] {
        try {
            unit = audioUnitMaker(componentDescription, 0);
        } catch (...) {
            failure = std::current_exception();
            return;
        }
        // Stored only after creation has succeeded, so a failed creation leaves the previous unit
        // and its bindings in place.
        createdAudioUnit = unit;
        settingsModel->configureAudioUnit(unit);
        // Listeners are set up after configureAudioUnit has given the model the new unit.
        settingsModel->setupParameterTreeListeners();
    });
    if (failure) {
        std::rethrow_exception(failure);
    }
    return unit;
}

void AudioUnitViewController::viewDidLoad()
{
    AUViewController::viewDidLoad();
    hostMainView();
    setPreferredContentSize({MainView::canvasWidth, MainView::canvasHeight});
}

void AudioUnitViewController::viewDidAppear()
{
    AUViewController::viewDidAppear();
    // The window may be null, in which case both values recorded in the model are null.
    const std::shared_ptr<AppKit::NSWindow> window = view()->window();
    settingsModel->setPluginWindow(window);
    settingsModel->setPluginMainResponder(window ? window->firstResponder() : nullptr);
}

void AudioUnitViewController::hostMainView()
{
    // 16 is the small-dial spacing and 24 the toggle-button spacing. The environment entry is what
    // MainView's settings member reads.
    const SwiftUI::View mainView = SwiftUI::View(MainView(16, 24)).environment(settingsModel);
    auto hosting = std::make_shared<SwiftUI::NSHostingController>(mainView);
    // Added as a child controller before its view is added, so the hosting controller joins this
    // controller's hierarchy.
    addChildViewController(hosting);
    view()->addSubview(hosting->view());
    Festoon::anchorToAllSidesOf(*hosting->view(), view().get(), {});
    mainViewHost = std::move(hosting);
}

} // namespace Zentrope
