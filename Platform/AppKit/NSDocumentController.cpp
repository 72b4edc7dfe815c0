/*
 * Keeps one process-wide document controller, which shared() makes on first use and setShared()
 * replaces, along with a recent-documents list held newest first. Opening a document here only
 * checks that its file exists. A successful open moves the URL to the front of the recent list
 * before the completion hears the result. The responder-chain hook sends "clearRecentDocuments:"
 * to clearRecentDocuments and passes any other action on to NSObject.
 */
#include "AppKit/NSDocumentController.h"

#include "Foundation/FileManager.h"
#include "Foundation/MainActor.h"

#include <algorithm>

namespace AppKit {
namespace {

// The slot is a function-local static, so it exists before first use; shared() and setShared()
// both read and write it through this reference.
std::shared_ptr<NSDocumentController>& controller()
{
    static std::shared_ptr<NSDocumentController> instance;
    return instance;
}

} // namespace

std::shared_ptr<NSDocumentController> NSDocumentController::shared()
{
    Foundation::MainActor::assertIsolated("AppKit/NSDocumentController");
    // The slot is null until first asked for, and again after setShared(nullptr); the next call
    // then makes a fresh plain controller.
    if (!controller())
        controller() = std::make_shared<NSDocumentController>();
    return controller();
}

void NSDocumentController::setShared(std::shared_ptr<NSDocumentController> replacement)
{
    Foundation::MainActor::assertIsolated("AppKit/NSDocumentController");
    controller() = std::move(replacement);
}

void NSDocumentController::noteNewRecentDocumentURL(const Foundation::URL& url)
{
    Foundation::MainActor::assertIsolated("AppKit/NSDocumentController");
    // Erasing first keeps each URL in the list at most once: noting a, then b, then a again leaves
    // [a, b].
    std::erase(recent, url);
    recent.insert(recent.begin(), url);
}

void NSDocumentController::clearRecentDocuments(const std::shared_ptr<NSObject>&)
{
    Foundation::MainActor::assertIsolated("AppKit/NSDocumentController");
    recent.clear();
}

bool NSDocumentController::tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender)
{
    if (action != "clearRecentDocuments:")
        return NSObject::tryToPerform(action, sender);
    // The call goes through the virtual, so a subclass installed with setShared sees the action.
    clearRecentDocuments(sender);
    return true;
}

void NSDocumentController::openDocument(const Foundation::URL& url, bool, OpenCompletion completionHandler)
{
    Foundation::MainActor::assertIsolated("AppKit/NSDocumentController");
    // The display flag plays no part here; only whether the path exists decides the result.
    const bool opened = Foundation::FileManager::defaultManager().fileExists(url.path());
    if (opened)
        noteNewRecentDocumentURL(url);
    // A null completion is allowed; the recent list is still updated.
    if (completionHandler)
        completionHandler(opened);
}

} // namespace AppKit
