#pragma once

#include "ZentropeExtension/Editor/Settings.h"

#include "CoreAudioKit/AUAudioUnitFactory.h"
#include "CoreAudioKit/AUViewController.h"
#include "Festoon/FestoonContract/FestoonAudioUnit.h"
#include "SwiftUI/NSHostingController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Zentrope {

// The extension's principal class. As the host's maker of audio units it creates each
// ZentropeAudioUnit and binds it to the editor's settings model, which it creates together with
// itself, so the model exists with its default values whenever the editor can be shown. As a view
// controller it shows the editor, MainView, filling its own view.
class AudioUnitViewController : public CoreAudioKit::AUViewController, public CoreAudioKit::AUAudioUnitFactory {
public:
    // What creates a unit: ZentropeAudioUnit's initialiser unless a test sets another.
    using AudioUnitMaker = std::function<std::shared_ptr<Festoon::FestoonAudioUnit>(
        const AudioToolbox::AudioComponentDescription&, AudioToolbox::AudioComponentInstantiationOptions)>;

    // init(nibName:bundle:): a new settings model, then the base with the same arguments.
    explicit AudioUnitViewController(std::optional<std::string> nibName = std::nullopt,
                                     std::shared_ptr<Foundation::Bundle> nibBundle = nullptr);

    // Any thread: creates a unit with empty options and binds it to the settings model, all on
    // the main thread (directly when called there, else waiting for the main queue). The unit
    // replaces the one created before. When the unit's initialiser throws, that is rethrown and
    // nothing changes.
    std::shared_ptr<AudioToolbox::AUAudioUnit> createAudioUnit(
        const AudioToolbox::AudioComponentDescription& componentDescription) override;

    // The editor at 738 x 512 points, hosted in the view.
    void viewDidLoad() override;
    // Records the host window and its first responder in the settings model, either may be null.
    void viewDidAppear() override;
    // Hosts MainView, with the settings model in its environment, pinned to all sides of the view.
    void hostMainView();

    // Main thread: the unit created last, or null.
    const std::shared_ptr<Festoon::FestoonAudioUnit>& audioUnit() const noexcept { return createdAudioUnit; }
    // Main thread: the editor's settings model.
    const std::shared_ptr<Settings>& settings() const noexcept { return settingsModel; }
    // Main thread: the controller hosting the editor once the view has loaded, else null.
    const std::shared_ptr<SwiftUI::NSHostingController>& hostingController() const noexcept { return mainViewHost; }

    // For tests: createAudioUnit() uses `maker` in place of ZentropeAudioUnit's initialiser.
    void setAudioUnitMakerForTesting(AudioUnitMaker maker) { audioUnitMaker = std::move(maker); }

private:
    std::shared_ptr<Festoon::FestoonAudioUnit> createdAudioUnit;
    std::shared_ptr<SwiftUI::NSHostingController> mainViewHost;
    std::shared_ptr<Settings> settingsModel;
    AudioUnitMaker audioUnitMaker;
};

} // namespace Zentrope
