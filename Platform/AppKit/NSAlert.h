#pragma once

#include "AppKit/NSModalResponse.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace AppKit {

class NSWindow;

constexpr NSModalResponse NSAlertFirstButtonReturn = 1000;
constexpr NSModalResponse NSAlertSecondButtonReturn = 1001;

// A message with buttons that the user answers before anything else. Held by std::shared_ptr;
// main thread only.
class NSAlert {
public:
    // Shows the alert and returns the answer: the presenter that stands in for the screen, or a
    // test's scripted choice.
    using ModalRunner = std::function<NSModalResponse(const NSAlert&)>;

    virtual ~NSAlert() = default;

    const std::string& messageText() const { return message; }
    void setMessageText(std::string text) { message = std::move(text); }
    const std::string& informativeText() const { return information; }
    void setInformativeText(std::string text) { information = std::move(text); }

    // Buttons are answered 1000, 1001... in the order they were added.
    void addButton(std::string withTitle) { titles.push_back(std::move(withTitle)); }
    const std::vector<std::string>& buttonTitles() const { return titles; }

    // Runs the alert through the modal runner until it is answered; without one, on the display
    // in a window of its own. With neither there is no one to answer, which stops the process.
    NSModalResponse runModal();

    // Installs the runner every alert is shown through (an empty one removes it).
    static void setModalRunner(ModalRunner runner);

    // Shows the alert in front of the window (null: of none) and returns at once; the answer goes
    // to the handler, and the alert's window closes. It is never put to the modal runner: a test
    // answers it through its window.
    void beginSheetModal(const std::shared_ptr<NSWindow>& window, std::function<void(NSModalResponse)> completionHandler);
    // The window of the alert begun as a sheet, while it shows; null otherwise.
    std::shared_ptr<NSWindow> window() const;
    // Closes the sheet unanswered: the handler is not called.
    void dismissSheet();

private:
    std::string message;
    std::string information;
    std::vector<std::string> titles;
    std::shared_ptr<NSWindow> sheet;
};

} // namespace AppKit
