#pragma once

#include "ContactSheet.h"

namespace LintelGallery {

// Lintel's search fields: normal, focused, with text, and disabled.
ContactSheet comboAndSearchSheet();

} // namespace LintelGallery
