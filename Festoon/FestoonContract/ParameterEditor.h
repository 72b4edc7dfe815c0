#pragma once

namespace Festoon {

// Who changed a parameter's value.
enum class ParameterEditor {
    parameterObserver = 0, // the host's parameter tree or the engine
    ui = 1,                // a control of the interface
};

} // namespace Festoon
