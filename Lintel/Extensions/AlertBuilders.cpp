/*
 * Builds alerts with makeAlert and runs them modally. One alert shows a single dismissing button;
 * the other runs the caller's action only for the confirming button.
 */
#include "Lintel/Extensions/AlertBuilders.h"

namespace Lintel {

void showAlert(std::string message, std::string information, std::string buttonTitle)
{
    const auto alert = makeAlert(std::move(message), std::move(information));
    alert->addButton(std::move(buttonTitle));
    alert->runModal();
}

void confirmAlert(std::string message, std::string information, std::string confirmTitle,
                  const std::function<void()>& action)
{
    const auto alert = makeAlert(std::move(message), std::move(information));
    alert->addButton(std::move(confirmTitle));
    alert->addButton("Cancel");
    // The confirming button was added first, so only it gives the first-button return. Cancel or
    // any other return skips the action.
    if (alert->runModal() == AppKit::NSAlertFirstButtonReturn)
        action();
}

} // namespace Lintel
