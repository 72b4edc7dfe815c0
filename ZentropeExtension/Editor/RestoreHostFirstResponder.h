#pragma once

namespace Zentrope {

class Settings;

// Hands the keyboard back to the host once a dial's typing ends: the responder that had it when
// the editor was shown takes it again, if the host window is still there. Main thread.
void restoreHostFirstResponder(const Settings& settings);

} // namespace Zentrope
