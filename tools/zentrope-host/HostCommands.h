#pragma once

#include "zentrope-host/CommandLine.h"

#include "AudioToolbox/AudioComponentDescription.h"

#include <filesystem>
#include <ostream>

namespace Zentrope {

// The audio unit the host looks for: the plug-in's component.
AudioToolbox::AudioComponentDescription pluginComponentDescription();

// The application bundle the host finds the plug-in in: Zentrope.app beside the host's program.
std::filesystem::path applicationBundlePath();

// The commands. Each writes its results to `out` and throws HostError when it cannot do its
// work. Main thread.
void listComponents(const std::filesystem::path& applicationBundle, std::ostream& out);
void listParameters(const std::filesystem::path& applicationBundle, std::ostream& out);
void listPresets(std::ostream& out);
void render(const RenderOptions& options, const std::filesystem::path& applicationBundle, std::ostream& out);
// Shows the plug-in's editor in a window of the host's own while the plug-in plays the input (or
// the demo phrase) over and over on the default audio output, until the window closes; then says
// what it played and what the editor changed. Without an audio output it tells `err` once and
// shows the editor silent.
void edit(const EditOptions& options, const std::filesystem::path& applicationBundle, std::ostream& out, std::ostream& err);

} // namespace Zentrope
