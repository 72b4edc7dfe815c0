/*
 * Builds the preset picker: one button per factory preset, each applying that preset to the shared
 * settings, gathered into a borderless menu drawn as the preset picture, with its arrow hidden and
 * sized to fit its content.
 */
#include "ZentropeExtension/Editor/PresetMenu.h"

#include "ZentropeExtension/Editor/ApplyPreset.h"
#include "ZentropeExtension/Editor/EditorResources.h"
#include "ZentropeExtension/Parameters/ParameterPreset.h"

#include "SwiftUI/Button.h"
#include "SwiftUI/Menu.h"

#include <string>
#include <vector>

namespace Zentrope {

using namespace SwiftUI;

View presetMenu(const std::shared_ptr<Settings>& settings)
{
    std::vector<View> entries;
    for (const ParameterPreset& preset : factoryPresets) {
        // The closure keeps the settings alive through its own shared_ptr copy, and it refers to
        // the preset by reference into factoryPresets rather than copying it.
        entries.push_back(Button(std::string(preset.name), [settings, &preset] { applyPreset(*settings, preset); }));
    }
    return Menu(std::move(entries), editorImage("button-preset"))
        .menuStyle(MenuStyle::borderlessButton)
        .menuIndicator(Visibility::hidden)
        .fixedSize();
}

} // namespace Zentrope
