#pragma once

#include "ContactSheet.h"

namespace LintelGallery {

// Lintel's text fields and labels: normal, focused, editing with a selection, disabled, invalid
// with its message, and selected (as in a table row).
ContactSheet textFieldSheet();

} // namespace LintelGallery
