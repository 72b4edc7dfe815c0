#pragma once

#include "ContactSheet.h"

namespace LintelGallery {

// Lintel's combo box and search fields: normal, focused, with text, with the list open, and
// disabled.
ContactSheet comboAndSearchSheet();

} // namespace LintelGallery
