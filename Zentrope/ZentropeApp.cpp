#include "Zentrope/ZentropeApp.h"

#include "Zentrope/ApplicationResources.h"
#include "Zentrope/ContentView.h"

#include "AppKit/NSApplication.h"
#include "SwiftUI/Button.h"
#include "SwiftUI/Divider.h"

namespace Zentrope {

ZentropeApp::ZentropeApp()
    : sparkleHelper(std::make_shared<SparkleHelper>())
{
    sparkleHelper->updaterController = std::make_shared<Sparkle::SPUStandardUpdaterController>(false, sparkleHelper, nullptr);
    sparkleHelper->updaterController->startUpdater();
    appDelegate.wrappedValue()->sparkleHelper = sparkleHelper;
}

SwiftUI::Window ZentropeApp::body() const
{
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
                 if (helper->updaterController)
                     helper->updaterController->checkForUpdates(nullptr);
             })})});
}

} // namespace Zentrope
