/*
 * Applies a preset by walking the preset's table of fields, each pairing a parameter address with
 * the member that holds its value.
 */
#include "ZentropeExtension/Editor/ApplyPreset.h"

namespace Zentrope {

void applyPreset(Settings& settings, const ParameterPreset& preset)
{
    for (const ParameterPreset::ValueField& field : ParameterPreset::valueFields) {
        settings.parameter(field.address)->setValue(preset.*field.value, Festoon::ParameterEditor::ui,
                                                    Festoon::ParameterEditorState::change);
    }
}

} // namespace Zentrope
