/*
 * Builds the open-and-update address once, as a function-local static, and asks the shared
 * workspace to open it when the update button is pressed.
 */
#include "ZentropeExtension/Editor/OpenAndUpdate.h"

#include "AppKit/NSWorkspace.h"

namespace Zentrope {

const Foundation::URL& openAndUpdateURL()
{
    static const Foundation::URL url = *Foundation::URL::withString("zentrope://openAndUpdate");
    return url;
}

void openAndUpdate()
{
    AppKit::NSWorkspace::shared().open(openAndUpdateURL());
}

} // namespace Zentrope
