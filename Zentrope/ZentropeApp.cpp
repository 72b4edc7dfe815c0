/*
 * Builds the application's single window and connects the updater to both the application menu and
 * the delegate. The constructor registers the kit's fonts, creates the updater controller with the
 * shared helper, starts it, and gives that same helper to the delegate. `body()` then describes
 * the window, whose "Check for Updates…" item reaches the controller through the helper.
 */
#include "Zentrope/ZentropeApp.h"

#include "Zentrope/ApplicationResources.h"
#include "Zentrope/ContentView.h"

#include "Festoon/FestoonCore/FontRegistration.h"

#include "AppKit/NSApplication.h"
#include "Foundation/SystemLog.h"
#include "SwiftUI/Button.h"
#include "SwiftUI/Divider.h"

namespace Zentrope {

namespace {

// The title's face travels in the kit's bundle inside the application, where fontconfig does not
// look: it is made known before any text is laid out.
void registerKitFonts()
{
    // A failure is only logged and startup goes on; the window still shows, with the title set in
    // a fallback face.
    if (!Festoon::registerFonts())
        Foundation::systemLog("the kit's fonts could not be registered; the title falls back to another font");
}

} // namespace

ZentropeApp::ZentropeApp()
    : sparkleHelper(std::make_shared<SparkleHelper>())
{
    // This runs before the window is built, so the title face is already known when text is first
    // laid out.
    registerKitFonts();
    // The controller is stored in the helper rather than on the application, so the menu closure
    // and the delegate's URL handling share one updater.
    sparkleHelper->updaterController = std::make_shared<Sparkle::SPUStandardUpdaterController>(false, sparkleHelper, nullptr);
    sparkleHelper->updaterController->startUpdater();
    appDelegate.wrappedValue()->sparkleHelper = sparkleHelper;
}

SwiftUI::Window ZentropeApp::body() const
{
    // The closure captures the helper, not the controller. A controller replaced or cleared after
    // `body()` is therefore still seen when the item is chosen.
    const std::shared_ptr<SparkleHelper> helper = sparkleHelper;
    const SwiftUI::View content = SwiftUI::View(ContentView{180})
                                      .frame(400, 572)
                                      .background(SwiftUI::Color(backgroundColor()), SwiftUI::Edge::all);
    return SwiftUI::Window("Zentrope", "main", content)
        .windowStyle(SwiftUI::WindowStyle::hiddenTitleBar)
        .windowResizability(SwiftUI::WindowResizability::contentSize)
        .commands({SwiftUI::CommandGroup(
            SwiftUI::CommandGroupPlacement::appInfo,
            {SwiftUI::Button("About", [] { AppKit::NSApplication::shared()->orderFrontStandardAboutPanel(nullptr); }),
             SwiftUI::Divider(),
             SwiftUI::Button("Check for Updates\u2026", [helper] {
                 // The controller may be null, for example after a test clears it; the item then
                 // does nothing.
                 if (helper->updaterController)
                     helper->updaterController->checkForUpdates(nullptr);
             })})});
}

} // namespace Zentrope
