/*
 * Gives the keyboard back to the host: if the recorded host window still exists, the responder
 * recorded with it becomes first responder again.
 */
#include "ZentropeExtension/Editor/RestoreHostFirstResponder.h"

#include "ZentropeExtension/Editor/Settings.h"

namespace Zentrope {

void restoreHostFirstResponder(const Settings& settings)
{
    if (const auto window = settings.pluginWindow()) {
        window->makeFirstResponder(settings.pluginMainResponder());
    }
}

} // namespace Zentrope
