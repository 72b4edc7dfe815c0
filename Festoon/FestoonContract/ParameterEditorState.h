#pragma once

namespace Festoon {

// The phase of the gesture that made a change. The raw numbers are the host's automation event
// types value, touch and release.
enum class ParameterEditorState {
    change = 0,
    beginInteractive = 1,
    endInteractive = 2,
};

} // namespace Festoon
