#pragma once

#include "AppKit/NSMenuDelegate.h"
#include "AppKit/NSMenuItem.h"

#include "Foundation/URL.h"

#include <memory>

namespace Lintel {

// Fills an "Open Recent" submenu as it opens: one item per recent document that still exists,
// with its small icon, then a separator and the item that clears the list. Held by shared
// pointer, since its items target it weakly. Main thread.
class RecentDocumentsMenuDelegate : public AppKit::NSMenuDelegate,
                                    public std::enable_shared_from_this<RecentDocumentsMenuDelegate> {
public:
    static inline const AppKit::Selector openRecentDocumentSelector = "openRecentDocument:";
    static inline const AppKit::Selector clearRecentDocumentsSelector = "clearRecentDocuments:";

    void menuNeedsUpdate(AppKit::NSMenu& menu) override;
    // Opens the document whose URL the sending item carries; a sender without one does nothing.
    void openRecentDocument(const std::shared_ptr<AppKit::NSObject>& sender);
    void clearRecentDocuments(const std::shared_ptr<AppKit::NSObject>& sender);

    bool tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>& sender) override;

private:
    // The document's item; null when no file is at the URL.
    std::shared_ptr<AppKit::NSMenuItem> documentItem(const Foundation::URL& url);
};

} // namespace Lintel
