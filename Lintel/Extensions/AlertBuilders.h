#pragma once

#include "AppKit/NSAlert.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>

namespace Lintel {

// An alert of the class asked for (NSAlert or a subclass) with the two texts, not shown.
template <std::derived_from<AppKit::NSAlert> Alert = AppKit::NSAlert>
std::shared_ptr<Alert> makeAlert(std::string message, std::string information)
{
    auto alert = std::make_shared<Alert>();
    alert->setMessageText(std::move(message));
    alert->setInformativeText(std::move(information));
    return alert;
}

// Main thread: shows an alert with one button until it is dismissed.
void showAlert(std::string message, std::string information, std::string buttonTitle);

// Main thread: asks with a confirming button and "Cancel"; runs the action only when the
// confirming button is chosen.
void confirmAlert(std::string message, std::string information, std::string confirmTitle,
                  const std::function<void()>& action);

} // namespace Lintel
