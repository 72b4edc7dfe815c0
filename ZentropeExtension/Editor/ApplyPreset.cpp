#include "ZentropeExtension/Editor/ApplyPreset.h"

void applyPreset(Settings& settings, const ParameterPreset& preset)
{
    for (AudioToolbox::AUParameterAddress address = 0; address < Settings::parameterCount; ++address) {
        settings.parameter(address)->setValue(preset.*ParameterPreset::valuesInAddressOrder[address],
                                              Festoon::ParameterEditor::ui, Festoon::ParameterEditorState::change);
    }
}
