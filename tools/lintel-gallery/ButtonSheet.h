#pragma once

#include "ContactSheet.h"

namespace LintelGallery {

// Lintel's buttons and check boxes: normal, pressed, on, mixed, with the keyboard, and disabled.
ContactSheet buttonSheet();

// Lintel's segmented control and pop-up buttons: normal, pressed, with a selection or a label,
// with the keyboard, and disabled.
ContactSheet menuButtonSheet();

} // namespace LintelGallery
