#pragma once

#include "Lintel/Styles/Validating.h"

#include <memory>
#include <optional>
#include <string>

namespace AppKit {
class NSTextField;
}

namespace Lintel {

// A field that shows a value in a text field, is told whether the value is valid, and then shows
// a message saying why not. Main thread.
class ValidatingField : public Validating {
public:
    // The text field that shows the value.
    virtual std::shared_ptr<AppKit::NSTextField> textField() const = 0;
    virtual void setValid(bool isValid) = 0;
    // The text shown while the value is not valid.
    virtual std::optional<std::string> message() const = 0;
    virtual void setMessage(std::optional<std::string> message) = 0;
    virtual std::optional<std::string> toolTip() const = 0;
    virtual void setToolTip(std::optional<std::string> toolTip) = 0;
};

} // namespace Lintel
