/*
 * Runs alerts through the installed modal runner, else on the display, and stops the process when
 * there is neither. It also keeps the window of an alert begun as a sheet, which window() reports
 * only while that window is visible.
 */
#include "AppKit/NSAlert.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "AppKit/detail/AlertPanel.h"
#include "Foundation/FatalError.h"
#include "Foundation/MainActor.h"

namespace AppKit {

namespace {

NSAlert::ModalRunner& installedRunner()
{
    static NSAlert::ModalRunner runner;
    return runner;
}

} // namespace

NSModalResponse NSAlert::runModal()
{
    Foundation::MainActor::assertIsolated("AppKit/NSAlert");
    // The runner is checked first, so a test's runner takes precedence even when a display is
    // connected.
    if (!installedRunner()) {
        if (NSApplication::shared()->hasDisplay())
            return detail::runAlertPanel(*this);
        Foundation::fatalError("An alert was run with neither a display nor a modal runner to show it");
    }
    return installedRunner()(*this);
}

void NSAlert::beginSheetModal(const std::shared_ptr<NSWindow>& window, std::function<void(NSModalResponse)> completionHandler)
{
    Foundation::MainActor::assertIsolated("AppKit/NSAlert");
    // Beginning a second sheet closes the first one unanswered, so its handler is never called.
    dismissSheet();
    sheet = detail::beginAlertSheet(*this, window, std::move(completionHandler));
}

// A sheet that has closed reads as null here, even while the member still holds its window.
std::shared_ptr<NSWindow> NSAlert::window() const { return sheet && sheet->isVisible() ? sheet : nullptr; }

void NSAlert::dismissSheet()
{
    if (const auto shown = window())
        detail::closeAlertWindow(*shown);
    // Released even when the window was already hidden.
    sheet = nullptr;
}

void NSAlert::setModalRunner(ModalRunner runner)
{
    installedRunner() = std::move(runner);
}

} // namespace AppKit
