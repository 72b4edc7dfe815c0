#pragma once

#include "AppKit/NSObject.h"

#include "Foundation/URL.h"

#include <functional>
#include <memory>
#include <vector>

namespace AppKit {

// Opens documents and keeps the list of recently opened ones, newest first. Main thread.
class NSDocumentController : public NSObject {
public:
    // The document controller, made on first use.
    static std::shared_ptr<NSDocumentController> shared();
    // Replaces the document controller (tests install a recording subclass).
    static void setShared(std::shared_ptr<NSDocumentController> controller);

    const std::vector<Foundation::URL>& recentDocumentURLs() const { return recent; }
    // Moves the URL to the front of the recent list.
    void noteNewRecentDocumentURL(const Foundation::URL& url);
    virtual void clearRecentDocuments(const std::shared_ptr<NSObject>& sender);

    // Answers "clearRecentDocuments:", which reaches it at the end of the responder chain.
    bool tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender) override;

    using OpenCompletion = std::function<void(bool opened)>;
    // Opens the document at the URL and shows it when asked; tells the completion whether it
    // opened. Here a document opens when its file exists, and becomes the newest recent one.
    virtual void openDocument(const Foundation::URL& url, bool display, OpenCompletion completionHandler);

private:
    std::vector<Foundation::URL> recent;
};

} // namespace AppKit
