#pragma once

#include "Zentrope/AppDelegate.h"
#include "Zentrope/SparkleHelper.h"

#include "SwiftUI/App.h"

#include <memory>

namespace Zentrope {

// The application: one welcome window, and an updater that checks when the user asks from the
// application menu or the plug-in opens "zentrope://openAndUpdate". Main thread.
class ZentropeApp {
public:
    // Wires the delegate, the helper and the updater controller, and starts the updater: it runs
    // before the window shows and before any URL arrives.
    ZentropeApp();

    SwiftUI::Window body() const;

    SwiftUI::NSApplicationDelegateAdaptor<AppDelegate> appDelegate;
    const std::shared_ptr<SparkleHelper> sparkleHelper;
};

} // namespace Zentrope
