/*
 * Implements the list, params, presets and render commands around one step: finding the plug-in's
 * component in the application bundle and instantiating it. The component description comes from
 * the ZENTROPE_COMPONENT_* four-character codes, and the bundle is Zentrope.app under the main
 * bundle's path. Each command writes plain lines to `out`, with columns padded by padded.
 */
#include "zentrope-host/HostCommands.h"

#include "zentrope-host/AudioComponentCatalog.h"
#include "zentrope-host/HostError.h"
#include "zentrope-host/HostedAudioUnit.h"
#include "zentrope-host/ParameterValues.h"
#include "zentrope-host/PluginPresets.h"
#include "zentrope-host/RenderJob.h"

#include "Foundation/Bundle.h"

#include <algorithm>

namespace Zentrope {

namespace fs = std::filesystem;

namespace {

// Throws HostError naming the description and bundle when no component matches; instantiation
// errors come from instantiateAudioUnit.
HostedAudioUnit instantiatePlugin(const fs::path& applicationBundle)
{
    const auto component = findAudioComponent(applicationBundle, pluginComponentDescription());
    if (!component) {
        throw HostError("no audio unit " + describe(pluginComponentDescription()) + " in " + applicationBundle.string());
    }
    return instantiateAudioUnit(*component);
}

std::string versionText(std::uint32_t version)
{
    // Major in the top 16 bits, minor and bug-fix in the next two bytes: 0x00010203 prints as
    // 1.2.3.
    return std::to_string(version >> 16) + "." + std::to_string(version >> 8 & 0xff) + "." + std::to_string(version & 0xff);
}

std::string padded(std::string text, std::size_t width)
{
    // Pads to width with spaces, always leaving at least one: a 30-character name padded to 23
    // becomes 31 characters.
    text.resize(std::max(width, text.size() + 1), ' ');
    return text;
}

} // namespace

AudioToolbox::AudioComponentDescription pluginComponentDescription()
{
    return {*fourCharCode(ZENTROPE_COMPONENT_TYPE), *fourCharCode(ZENTROPE_COMPONENT_SUBTYPE),
            *fourCharCode(ZENTROPE_COMPONENT_MANUFACTURER), 0, 0};
}

fs::path applicationBundlePath()
{
    return Foundation::Bundle::main()->bundlePath() / "Zentrope.app";
}

void listComponents(const fs::path& applicationBundle, std::ostream& out)
{
    const auto components = findAudioComponents(applicationBundle);
    // An empty catalogue is an error, not an empty listing.
    if (components.empty()) {
        throw HostError("no audio unit components in " + applicationBundle.string());
    }
    for (const AudioComponentEntry& component : components) {
        out << describe(component.description) << "  " << padded(component.name, 24) << versionText(component.version)
            << "  " << component.extensionBundle.string() << "\n";
    }
}

void listParameters(const fs::path& applicationBundle, std::ostream& out)
{
    const HostedAudioUnit hosted = instantiatePlugin(applicationBundle);
    const auto tree = hosted.unit->parameterTree();
    if (!tree) {
        throw HostError(hosted.component.name + " has no parameters");
    }
    out << padded("address", 9) << padded("identifier", 23) << padded("name", 19) << padded("unit", 11)
        << padded("range", 15) << padded("default", 10) << "value strings\n";
    for (const auto& parameter : tree->allParameters()) {
        std::string line = padded(std::to_string(parameter->address()), 9) + padded(parameter->identifier(), 23)
                           + padded(parameter->displayName(), 19) + padded(std::string(unitName(*parameter)), 11)
                           + padded(describeRange(*parameter), 15)
                           + padded(describeValue(*parameter, parameter->value()), 10)
                           + describeValueStrings(*parameter);
        // Trims the padding when a parameter has no value strings, so no line ends in spaces.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << "\n";
    }
}

void listPresets(std::ostream& out)
{
    for (const auto& preset : factoryPresets) {
        out << preset.name << "\n";
    }
}

void render(const RenderOptions& options, const fs::path& applicationBundle, std::ostream& out)
{
    // The job is built from the options before the plug-in loads.
    RenderJob job(options);
    const HostedAudioUnit hosted = instantiatePlugin(applicationBundle);
    out << describe(job.run(*hosted.unit)) << "\n";
}

} // namespace Zentrope
