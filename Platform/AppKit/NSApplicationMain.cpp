/*
 * Runs the launch sequence. Arguments that parse as URLs with a scheme are gathered first. A
 * per-identifier instance socket then either hands them to a running instance, which ends this
 * process, or becomes this instance's listener. After that the display connects, the desktop
 * learns the declared URL schemes, the interface is built, launch is announced and the initial
 * URLs are delivered before events run. URLs from later launches come through the socket callback,
 * which raises the modal or main window before delivering them.
 */
#include "AppKit/NSApplicationMain.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "AppKit/detail/DesktopRegistration.h"
#include "AppKit/detail/InstanceSocket.h"
#include "Foundation/Bundle.h"
#include "Foundation/SystemLog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace AppKit {

namespace {

// The schemes of every entry of "CFBundleURLTypes".
std::vector<std::string> declaredSchemes(const Foundation::Bundle& bundle)
{
    // Malformed Info.plist data is skipped, never an error. A missing or non-array
    // CFBundleURLTypes gives an empty list. Entries that are not dictionaries, or lack an array
    // under CFBundleURLSchemes, are passed over, and within that array only strings are kept.
    // Duplicates stay.
    std::vector<std::string> schemes;
    const auto* types = bundle.objectForInfoDictionaryKey("CFBundleURLTypes");
    const auto* list = types ? types->array() : nullptr;
    for (const auto& type : list ? *list : Foundation::PropertyListValue::Array{}) {
        const auto* entry = type.dictionary();
        // When `entry` is null the default iterator is never compared, because the test below
        // checks `entry` first.
        const auto found = entry ? entry->find("CFBundleURLSchemes") : Foundation::PropertyListValue::Dictionary::const_iterator{};
        if (!entry || found == entry->end() || !found->second.array())
            continue;
        for (const auto& scheme : *found->second.array())
            if (const auto* text = scheme.string())
                schemes.push_back(*text);
    }
    return schemes;
}

// Registration is skipped when no schemes are declared or /proc/self/exe cannot be read. A refusal
// from the desktop is only logged, so launch always goes on.
void registerWithDesktop(const Foundation::Bundle& bundle, const std::string& identifier)
{
    const std::vector<std::string> schemes = declaredSchemes(bundle);
    if (schemes.empty())
        return;
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return;
    std::string name = bundle.stringForInfoDictionaryKey("CFBundleName").value_or("");
    const auto icon = bundle.pathForResource("Assets/AppIcon@2x", "png");
    // The entry's name falls back to the identifier when CFBundleName is empty.
    const detail::DesktopEntry entry{identifier, name.empty() ? identifier : name, executable, icon, schemes};
    if (const auto failure = detail::registerWithDesktop(entry))
        Foundation::systemLog("the desktop cannot start %@ for its URLs: %@", {entry.name, *failure});
}

// With no delegate or no URLs nothing is called, so the delegate never receives an empty batch.
void deliver(const std::vector<Foundation::URL>& urls)
{
    const auto application = NSApplication::shared();
    if (const auto delegate = application->delegate(); delegate && !urls.empty())
        delegate->application(*application, urls);
}

} // namespace

int NSApplicationMain(int argc, char** argv, const std::function<std::shared_ptr<NSWindow>()>& makeInterface)
{
    std::vector<Foundation::URL> urls;
    // Starts at 1 to skip the program's own path. An argument without a scheme is dropped.
    for (int index = 1; index < argc; ++index)
        if (auto url = Foundation::URL::withString(argv[index]); url && url->scheme())
            urls.push_back(std::move(*url));

    const auto bundle = Foundation::Bundle::main();
    const std::string identifier = bundle ? bundle->stringForInfoDictionaryKey("CFBundleIdentifier").value_or("") : std::string();
    std::unique_ptr<detail::InstanceSocket> instance;
    std::shared_ptr<NSWindow> mainWindow;
    // Without an identifier, the socket is named from "application". When no socket path can be
    // had, the launch goes on with no single-instance check.
    if (const auto path = detail::InstanceSocket::socketPath(identifier.empty() ? "application" : identifier)) {
        // `mainWindow` is captured by reference, so until makeInterface has returned, a handed
        // launch only activates the application and delivers its URLs.
        auto launch = detail::InstanceSocket::launch(*path, urls, [&mainWindow](std::vector<Foundation::URL> handed) {
            // A later launch: the application comes to the front, from another desktop too, then
            // takes its URLs. While an alert waits for its answer, the alert is what comes forward.
            NSApplication::shared()->activate();
            if (const auto modal = NSApplication::shared()->modalWindow())
                modal->makeKeyAndOrderFront();
            else if (mainWindow)
                mainWindow->makeKeyAndOrderFront();
            deliver(handed);
        });
        // Another instance took the URLs: this process exits with 0 without connecting a display.
        if (launch.handedOver)
            return 0;
        if (launch.instanceUnanswering) {
            const std::string name = bundle ? bundle->stringForInfoDictionaryKey("CFBundleName").value_or("") : std::string();
            Foundation::systemLog("%@ is already running, but does not answer", {name.empty() ? "the application" : name});
            return 1;
        }
        // Held until this function returns, so later launches can reach this instance while events
        // run.
        instance = std::move(launch.socket);
    }

    const auto application = NSApplication::shared();
    try {
        // Only a missing display is caught here; it is logged and gives exit status 1.
        application->finishLaunching();
    } catch (const DisplayUnavailableError& error) {
        Foundation::systemLog(error.what());
        return 1;
    }
    // The desktop learns which URLs the application opens before its window shows: a URL opened
    // as soon as the window appears would otherwise find no program for it.
    if (bundle && !identifier.empty())
        registerWithDesktop(*bundle, identifier);
    // Built only after the display is up and the schemes are registered; the window returned is
    // the one later launches raise.
    mainWindow = makeInterface();
    // Notification observers hear of the launch first, then the delegate, and only then do the
    // initial URLs go out, all before the first event is taken.
    const Foundation::Notification launched{NSApplicationDidFinishLaunchingNotification, application, {}};
    Foundation::NotificationCenter::defaultCenter().post(launched);
    if (const auto delegate = application->delegate())
        delegate->applicationDidFinishLaunching(launched);
    deliver(urls);
    application->run();
    // What the application keeps (its About panel) goes now, while the display is still there.
    NSApplication::setShared(nullptr);
    return 0;
}

} // namespace AppKit
