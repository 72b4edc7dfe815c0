/*
 * Turns the updater's results into alerts. While a user's check runs, a sheet on the main window
 * is kept in checkInProgress so that a second request brings it forward and a dismissal closes it.
 * Modal alerts report a found release, no newer release, or an error. Addresses from the feed go
 * through webAddress so only http and https pages are opened.
 */
#include "Sparkle/SPUStandardUserDriver.h"

#include "Sparkle/SUStandardVersionComparator.h"

#include "AppKit/NSAlert.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSWorkspace.h"
#include "Foundation/URL.h"

#include <algorithm>

namespace Sparkle {

namespace {

// An address from the feed when it is a web page's (http or https): the only kind ever opened, so
// that a feed can never have a file or a program of the user's opened.
std::optional<Foundation::URL> webAddress(const std::optional<std::string>& text)
{
    // An absent text, or one that does not parse as a URL, leaves an empty scheme, which fails
    // both tests below.
    std::optional<Foundation::URL> url = text ? Foundation::URL::withString(*text) : std::nullopt;
    // A scheme is ASCII, and its case does not count.
    std::string scheme = url ? url->scheme().value_or("") : "";
    // Only A to Z are lowercased, so "HTTPS" becomes "https" and matches, while other bytes pass
    // unchanged.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
    return scheme == "http" || scheme == "https" ? url : std::nullopt;
}

} // namespace

SPUStandardUserDriver::SPUStandardUserDriver(std::string applicationName, std::string shortVersion, std::string version)
    : name(std::move(applicationName)), shortVersion(std::move(shortVersion)), version(std::move(version))
{
}

std::string SPUStandardUserDriver::installedVersion() const
{
    // Short version "1.2" and version "345" give "1.2 (345)". With one empty, the other is
    // returned alone; with both empty, the result is empty.
    if (shortVersion.empty() || version.empty())
        return shortVersion.empty() ? version : shortVersion;
    return shortVersion + " (" + version + ")";
}

void SPUStandardUserDriver::showUserInitiatedUpdateCheck(std::function<void()> cancellation)
{
    // A sheet already showing keeps its first cancellation, and the new one is dropped.
    if (const auto shown = updateCheckWindow()) {
        shown->makeKeyAndOrderFront();
        return;
    }
    checkInProgress = std::make_shared<AppKit::NSAlert>();
    checkInProgress->setMessageText("Checking for Updates\u2026");
    checkInProgress->setInformativeText("Asking the update feed for the newest version of " + name + ".");
    checkInProgress->addButton("Cancel");
    // The completion calls the cancellation whatever the response, and only when one was given.
    checkInProgress->beginSheetModal(AppKit::NSApplication::shared()->mainWindow(),
                                     [cancellation = std::move(cancellation)](AppKit::NSModalResponse) {
                                         if (cancellation)
                                             cancellation();
                                     });
}

void SPUStandardUserDriver::dismissUserInitiatedUpdateCheck()
{
    if (checkInProgress)
        checkInProgress->dismissSheet();
    // Clearing checkInProgress makes updateCheckWindow return null, so the next request builds a
    // new sheet.
    checkInProgress = nullptr;
}

std::shared_ptr<AppKit::NSWindow> SPUStandardUserDriver::updateCheckWindow() const
{
    return checkInProgress ? checkInProgress->window() : nullptr;
}

void SPUStandardUserDriver::showUpdateFound(const SUAppcastItem& release)
{
    // The short version is preferred for display. When it compares equal to the installed one,
    // both "2.0" for example, the build is appended, giving "2.0 (201)".
    std::string releaseVersion = release.displayVersionString.empty() ? release.versionString : release.displayVersionString;
    // A new build of this very version is told apart from it by its build.
    if (!release.displayVersionString.empty() && !release.versionString.empty() && !shortVersion.empty()
        && SUStandardVersionComparator::compareVersion(release.displayVersionString, shortVersion) == 0)
        releaseVersion += " (" + release.versionString + ")";
    // The release's page, else its download itself.
    std::optional<Foundation::URL> address = webAddress(release.infoURL);
    // The download file's address is used only when the info page is missing or not an http or
    // https address.
    if (!address)
        address = webAddress(release.fileURL);

    AppKit::NSAlert alert;
    alert.setMessageText(name + " " + releaseVersion + " is available");
    std::string information = "You have version " + installedVersion() + ". ";
    if (address) {
        information += "This version of " + name + " does not download or install updates: its download page opens "
                       "in your browser, and you install the new version yourself.";
        alert.addButton("Open Download Page");
        alert.addButton("Not Now");
    } else {
        information += "The update feed gives no download address for it.";
        alert.addButton("OK");
    }
    alert.setInformativeText(information);
    // The page opens only for the first button and only when an address exists; with no address
    // the single OK button's response is ignored.
    if (alert.runModal() == AppKit::NSAlertFirstButtonReturn && address)
        AppKit::NSWorkspace::shared().open(*address);
}

void SPUStandardUserDriver::showUpdateNotFound()
{
    AppKit::NSAlert alert;
    alert.setMessageText(name + " is up to date");
    alert.setInformativeText("Version " + installedVersion() + " is the newest version the update feed lists.");
    alert.addButton("OK");
    alert.runModal();
}

void SPUStandardUserDriver::showUpdaterError(const std::string& reason)
{
    AppKit::NSAlert alert;
    alert.setMessageText(name + " could not check for updates");
    alert.setInformativeText(reason);
    alert.addButton("OK");
    alert.runModal();
}

} // namespace Sparkle
