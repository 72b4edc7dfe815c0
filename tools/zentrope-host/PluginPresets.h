#pragma once

#include "ZentropeExtension/Parameters/ParameterPreset.h"

#include "AudioToolbox/AUParameterTree.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Zentrope {

// The plug-in's factory presets are constant data of the extension; the host reads the same
// table that the editor's preset menu shows.

// The factory preset of that name, in any case. Throws HostError when there is none.
const ParameterPreset& findPreset(std::string_view name);

// The preset's values paired with the tree's parameters, in address order, ready to be set.
std::vector<std::pair<std::shared_ptr<AudioToolbox::AUParameter>, AudioToolbox::AUValue>> presetValues(
    const AudioToolbox::AUParameterTree& tree, const ParameterPreset& preset);

} // namespace Zentrope
