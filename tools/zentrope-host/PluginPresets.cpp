/*
 * Looks up a factory preset by name, ignoring case, and pairs a preset's values with the tree's
 * parameters by walking the preset type's table of value fields, each of which holds a parameter
 * address and a member pointer into the preset.
 */
#include "zentrope-host/PluginPresets.h"

#include "zentrope-host/CommandLine.h"
#include "zentrope-host/HostError.h"

#include <algorithm>
#include <string>

namespace Zentrope {

const ParameterPreset& findPreset(std::string_view name)
{
    const auto found = std::find_if(factoryPresets.begin(), factoryPresets.end(),
                                    [&](const ParameterPreset& preset) { return sameIgnoringCase(name, preset.name); });
    if (found == factoryPresets.end()) {
        throw HostError("no preset \"" + std::string(name) + "\"; \"zentrope-host presets\" lists them");
    }
    return *found;
}

std::vector<std::pair<std::shared_ptr<AudioToolbox::AUParameter>, AudioToolbox::AUValue>> presetValues(
    const AudioToolbox::AUParameterTree& tree, const ParameterPreset& preset)
{
    std::vector<std::pair<std::shared_ptr<AudioToolbox::AUParameter>, AudioToolbox::AUValue>> values;
    for (const ParameterPreset::ValueField& field : ParameterPreset::valueFields) {
        // A field whose address the tree lacks is skipped, so the result can hold fewer pairs than
        // there are fields; the pairs keep the order of valueFields.
        if (auto parameter = tree.parameterWithAddress(field.address)) {
            values.emplace_back(std::move(parameter), preset.*field.value);
        }
    }
    return values;
}

} // namespace Zentrope
