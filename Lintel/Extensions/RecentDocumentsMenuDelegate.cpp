/*
 * Rebuilds a recent-documents menu each time it is about to show: one item per recent URL whose
 * file still exists, then a separator and a clear command. Document items target this delegate
 * with the open action. tryToPerform routes both selectors to their handlers and passes any other
 * message to the base delegate. The delegate must be owned by a shared_ptr, since documentItem
 * calls shared_from_this.
 */
#include "Lintel/Extensions/RecentDocumentsMenuDelegate.h"

#include "AppKit/NSDocumentController.h"
#include "AppKit/NSMenu.h"
#include "AppKit/URLEffectiveIcon.h"
#include "Foundation/FileManager.h"
#include "Foundation/LocalizedString.h"
#include "Foundation/MainActor.h"

namespace Lintel {
namespace {

constexpr std::string_view sourceFile = "Lintel/RecentDocumentsMenuDelegate";
constexpr CoreGraphics::CGFloat smallIconSide = 16;

// The icon cut down to its small renditions, so the menu never scales a large one down.
std::shared_ptr<AppKit::NSImage> smallVariants(const AppKit::NSImage& icon)
{
    auto small = std::make_shared<AppKit::NSImage>(CoreGraphics::CGSize{});
    // A representation counts as small when either side is at most 16, so one that is 16 by 32 is
    // kept.
    for (const auto& representation : icon.representations())
        if (representation->size().width <= smallIconSide || representation->size().height <= smallIconSide)
            small->addRepresentation(representation);
    return small;
}

} // namespace

void RecentDocumentsMenuDelegate::menuNeedsUpdate(AppKit::NSMenu& menu)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    std::vector<std::shared_ptr<AppKit::NSMenuItem>> items;
    for (const auto& url : AppKit::NSDocumentController::shared()->recentDocumentURLs())
        if (auto item = documentItem(url))
            items.push_back(std::move(item));
    // The separator and clear item are added even when no document remains, so the menu is never
    // empty.
    items.push_back(AppKit::NSMenuItem::separatorItem());
    items.push_back(std::make_shared<AppKit::NSMenuItem>(
        Foundation::NSLocalizedString("Clear Recent Documents", "Last item of the recent documents menu"),
        clearRecentDocumentsSelector, ""));
    menu.setItems(std::move(items));
}

std::shared_ptr<AppKit::NSMenuItem> RecentDocumentsMenuDelegate::documentItem(const Foundation::URL& url)
{
    // Files moved or deleted since they were recorded get no item.
    if (!Foundation::FileManager::defaultManager().fileExists(url.path()))
        return nullptr;
    const auto icon = AppKit::effectiveIcon(url);
    auto item = std::make_shared<AppKit::NSMenuItem>(url.lastPathComponent(), std::nullopt, "");
    item->setRepresentedObject(url);
    if (icon)
        item->setImage(smallVariants(*icon));
    item->setTarget(shared_from_this());
    item->setAction(openRecentDocumentSelector);
    return item;
}

void RecentDocumentsMenuDelegate::openRecentDocument(const std::shared_ptr<AppKit::NSObject>& sender)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const auto item = std::dynamic_pointer_cast<AppKit::NSMenuItem>(sender);
    // A sender that is not a menu item, or whose represented object is not a URL, is ignored.
    const auto* url = item ? std::any_cast<Foundation::URL>(&item->representedObject()) : nullptr;
    if (!url)
        return;
    // Passing true asks for the opened document to be displayed; the completion only checks that
    // it runs on the main actor.
    AppKit::NSDocumentController::shared()->openDocument(*url, true, [](bool) {
        Foundation::MainActor::assertIsolated(sourceFile);
    });
}

void RecentDocumentsMenuDelegate::clearRecentDocuments(const std::shared_ptr<AppKit::NSObject>& sender)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    AppKit::NSDocumentController::shared()->clearRecentDocuments(sender);
}

bool RecentDocumentsMenuDelegate::tryToPerform(const AppKit::Selector& action,
                                               const std::shared_ptr<AppKit::NSObject>& sender)
{
    if (action == openRecentDocumentSelector)
        openRecentDocument(sender);
    else if (action == clearRecentDocumentsSelector)
        clearRecentDocuments(sender);
    else
        return NSMenuDelegate::tryToPerform(action, sender);
    return true;
}

} // namespace Lintel
