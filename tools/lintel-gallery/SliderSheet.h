#pragma once

#include "ContactSheet.h"

namespace LintelGallery {

// Lintel's slider along its range, pressed, and disabled.
ContactSheet sliderSheet();

} // namespace LintelGallery
