#pragma once

#include "Festoon/FestoonContract/EngineParameterState.h"
#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/ParameterSettings.h"
#include "Festoon/FestoonCore/UpdateAvailableDetails.h"
#include "ZentropeExtension/Parameters/ParameterAddress.h"

#include "AppKit/NSResponder.h"
#include "AppKit/NSWindow.h"
#include "AudioToolbox/AUParameterTree.h"

#include "Foundation/Timer.h"
#include "Observation/ObservationRegistrar.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Zentrope {

// The editor's observable model and the one place where the plug-in's 16 parameters are
// defined, in address order. Bound to a unit whose engine shares its parameter state, it polls
// the engine 60 times a second for the values host automation changed and shows them, answers
// the parameter tree's value queries from the engine, and checks once per unit for a newer
// release. Create with
// std::make_shared on the main thread; everything but the value provider and the update check's
// fetch runs there.
class Settings : public Festoon::ParameterSettings {
public:
    // The 16 parameters at their defaults; no unit, no timer, no update found.
    Settings();
    // Stops the poll first.
    ~Settings() override;

    // The version of the extension that holds this code (its bundle's
    // "CFBundleShortVersionString", or "Unknown"); the main bundle is the host's.
    std::string pluginVersion() const override;

    // Main thread, once per unit the factory creates. Installs the tree and pushes the values (the
    // base's part). For a unit whose engine shares its parameter state also: replaces the poll
    // timer, installs the value provider and starts an update check.
    void configureAudioUnit(const std::shared_ptr<Festoon::FestoonAudioUnit>& audioUnit) override;

    // Main thread, one poll tick: takes the engine's changed-parameter mask and shows each changed
    // value in its parameter object. The values stay where they came from: the engine.
    void pollParameterChanges();

    // Starts checkForUpdate() on the global queue, holding the model until it ends; a failure
    // reports nothing.
    void startUpdateCheck();
    // Any thread but the main one (it waits for the network): fetches the update feed and, when it
    // lists a version heavier than pluginVersion(), sets updateDetails on the main queue. Throws
    // Foundation::URLError when the feed cannot be loaded.
    void checkForUpdate();

    // Main thread, observed: the newer release the update check found; set at most once per check,
    // never cleared.
    const std::optional<Festoon::UpdateAvailableDetails>& updateDetails() const;
    void setUpdateDetails(std::optional<Festoon::UpdateAvailableDetails> details);

    // The parameters, observed.
    const std::shared_ptr<Festoon::AudioParameter>& parameter(AudioToolbox::AUParameterAddress address) const;
    const std::shared_ptr<Festoon::AudioParameter>& oscillatorOneWaveform() const { return parameter(ParameterAddress::oscillatorOneWaveform); }
    const std::shared_ptr<Festoon::AudioParameter>& oscillatorOneOctave() const { return parameter(ParameterAddress::oscillatorOneOctave); }
    const std::shared_ptr<Festoon::AudioParameter>& oscillatorOnePitch() const { return parameter(ParameterAddress::oscillatorOnePitch); }
    const std::shared_ptr<Festoon::AudioParameter>& oscillatorOneGlide() const { return parameter(ParameterAddress::oscillatorOneGlide); }
    const std::shared_ptr<Festoon::AudioParameter>& oscillatorTwoWaveform() const { return parameter(ParameterAddress::oscillatorTwoWaveform); }
    const std::shared_ptr<Festoon::AudioParameter>& oscillatorTwoOctave() const { return parameter(ParameterAddress::oscillatorTwoOctave); }
    const std::shared_ptr<Festoon::AudioParameter>& oscillatorTwoPitch() const { return parameter(ParameterAddress::oscillatorTwoPitch); }
    const std::shared_ptr<Festoon::AudioParameter>& oscillatorTwoGlide() const { return parameter(ParameterAddress::oscillatorTwoGlide); }
    const std::shared_ptr<Festoon::AudioParameter>& oscillatorOneLevel() const { return parameter(ParameterAddress::oscillatorOneLevel); }
    const std::shared_ptr<Festoon::AudioParameter>& oscillatorTwoLevel() const { return parameter(ParameterAddress::oscillatorTwoLevel); }
    const std::shared_ptr<Festoon::AudioParameter>& dryLevel() const { return parameter(ParameterAddress::dryLevel); }
    const std::shared_ptr<Festoon::AudioParameter>& distortion() const { return parameter(ParameterAddress::distortion); }
    const std::shared_ptr<Festoon::AudioParameter>& triggerSensitivity() const { return parameter(ParameterAddress::triggerSensitivity); }
    const std::shared_ptr<Festoon::AudioParameter>& perChannelPitch() const { return parameter(ParameterAddress::perChannelPitch); }
    const std::shared_ptr<Festoon::AudioParameter>& pitchEnvelopeAmount() const { return parameter(ParameterAddress::pitchEnvelopeAmount); }
    const std::shared_ptr<Festoon::AudioParameter>& pitchEnvelopeAttack() const { return parameter(ParameterAddress::pitchEnvelopeAttack); }

    // Main thread: the host window that shows the editor and its first responder when the editor
    // was shown, recorded by the view controller so the editor can hand the keyboard back.
    std::shared_ptr<AppKit::NSWindow> pluginWindow() const { return hostWindow.lock(); }
    void setPluginWindow(const std::shared_ptr<AppKit::NSWindow>& window) { hostWindow = window; }
    std::shared_ptr<AppKit::NSResponder> pluginMainResponder() const { return hostMainResponder.lock(); }
    void setPluginMainResponder(const std::shared_ptr<AppKit::NSResponder>& responder) { hostMainResponder = responder; }

    // The unit being polled, while it exists.
    std::shared_ptr<Festoon::FestoonAudioUnit> zentropeAudioUnit() const { return polledUnit.lock(); }
    // The poll timer; null before the first unit whose engine shares its parameter state.
    const std::shared_ptr<Foundation::Timer>& pollTimer() const { return parameterPollTimer; }

    // For tests: the update check fetches this address in place of the maker's feed from now on
    // (empty: the maker's feed again).
    static void setUpdateFeedAddressForTesting(std::string address);

private:
    // Answers the tree's value queries from the unit's engine while it exists.
    void installValueProvider(AudioToolbox::AUParameterTree& tree, const std::shared_ptr<Festoon::FestoonAudioUnit>& unit,
                              const Festoon::EngineParameterState& engine);

    std::weak_ptr<AppKit::NSWindow> hostWindow;
    std::weak_ptr<AppKit::NSResponder> hostMainResponder;
    std::weak_ptr<Festoon::FestoonAudioUnit> polledUnit;
    // The polled unit's shared block, valid while the unit lives.
    Festoon::EngineParameterState polledBlock;
    std::shared_ptr<Foundation::Timer> parameterPollTimer;
    std::optional<Festoon::UpdateAvailableDetails> foundUpdate;
    std::array<std::shared_ptr<Festoon::AudioParameter>, parameterCount> parameterObjects;
    Observation::ObservationRegistrar registrar;
};

} // namespace Zentrope
