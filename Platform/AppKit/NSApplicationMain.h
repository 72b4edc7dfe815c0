#pragma once

#include <functional>
#include <memory>

namespace AppKit {

class NSWindow;

// Runs the application of the main bundle, as the platform launches one. Its arguments are URLs
// for the application (those that are not are skipped). When an instance is already running, the
// launch hands it the URLs and ends (it also comes to the front); when that instance does not
// answer within a few seconds (it is stopped, say) or refuses them, the launch says so and ends
// with status 1.
// Otherwise, in this order: the display is connected; `makeInterface` makes the application's
// objects and windows, and gives the main window, which a later launch brings to the front; the
// delegate hears that the application has finished launching; the URLs go to the delegate; the desktop is
// told to start the application for the URL schemes its Info.plist declares; then events run
// until the application terminates. URLs from later launches reach the delegate as they come.
// Returns the process's exit status: 1 when there is no display. Whatever it has to say goes to the
// system log, which begins each line with the program's name. Main thread.
int NSApplicationMain(int argc, char** argv, const std::function<std::shared_ptr<NSWindow>()>& makeInterface);

} // namespace AppKit
