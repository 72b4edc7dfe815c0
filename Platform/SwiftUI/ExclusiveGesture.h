#pragma once

#include "SwiftUI/DragGesture.h"
#include "SwiftUI/TapGesture.h"

namespace SwiftUI {

// A tap tried first and a drag that begins only once the tap has failed: a press that the tap
// can take (its modifier keys held) starts no drag unless the pointer moves off.
struct ExclusiveGesture {
    TapGesture first;
    DragGesture second;
};

} // namespace SwiftUI
