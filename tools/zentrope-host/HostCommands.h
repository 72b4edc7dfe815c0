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

} // namespace Zentrope
