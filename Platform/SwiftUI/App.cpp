/*
 * Starts the AppKit application and, when it launches, builds the program's one scene: it names
 * the main menu after the application, installs that menu, then makes, centres and shows the
 * scene's window. applicationName supplies the menu's name.
 */
#include "SwiftUI/App.h"

#include "AppKit/NSApplicationMain.h"
#include "Foundation/Bundle.h"

namespace SwiftUI::detail {

namespace {

// The application's name as its bundle gives it, else the window's title.
std::string applicationName(const Window& scene)
{
    const auto bundle = Foundation::Bundle::main();
    // A missing main bundle and a bundle without CFBundleName both fall back to the scene's title.
    const auto name = bundle ? bundle->stringForInfoDictionaryKey("CFBundleName") : std::nullopt;
    return name.value_or(scene.title());
}

} // namespace

int runApplication(int argc, char** argv, const std::function<Window()>& makeScene)
{
    return AppKit::NSApplicationMain(argc, argv, [&makeScene] {
        const Window scene = makeScene();
        const auto application = AppKit::NSApplication::shared();
        // The menu is installed first because makeWindow is handed the application's main menu.
        application->setMainMenu(scene.makeMainMenu(applicationName(scene)));
        auto window = scene.makeWindow(application->mainMenu());
        window->center();
        window->makeKeyAndOrderFront();
        return window;
    });
}

} // namespace SwiftUI::detail
