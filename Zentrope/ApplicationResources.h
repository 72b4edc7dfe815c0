#pragma once

#include "Foundation/AssetResource.h"

namespace Zentrope {

// The application's own colours, from its bundle's catalogue; each made on first use and kept.
const Foundation::ColorResource& backgroundColor(); // "background": behind the window's content
const Foundation::ColorResource& buttonTextColor(); // "buttonText": the welcome texts and the logo tint

} // namespace Zentrope
