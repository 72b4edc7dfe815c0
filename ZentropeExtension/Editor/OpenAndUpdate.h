#pragma once

#include "Foundation/URL.h"

namespace Zentrope {

// "zentrope://openAndUpdate": the desktop hands it to the container application, which then
// checks for updates. Made on first use.
const Foundation::URL& openAndUpdateURL();

// The update button's action: opens openAndUpdateURL through the desktop, whether or not that
// works. Main thread.
void openAndUpdate();

} // namespace Zentrope
