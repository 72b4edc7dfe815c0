#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Foundation {

// The object a formatter shows or makes: a text or a number.
using FormatterObject = std::variant<std::string, double>;

// Turns objects into text for a text field and text back into objects. Subclasses override what
// they handle; the base shows nothing and accepts nothing. Held by std::shared_ptr.
class Formatter {
public:
    virtual ~Formatter() = default;

    // The text shown for the object (null: no object), or nothing.
    virtual std::optional<std::string> string(const FormatterObject* object) const;
    // The text shown while the object is edited; by default the shown text.
    virtual std::optional<std::string> editingString(const FormatterObject* object) const;
    // Stores the object the text stands for and returns true, or stores the reason in
    // `errorDescription` (when given) and returns false.
    virtual bool getObjectValue(FormatterObject* object, std::string_view string, std::string* errorDescription) const;
    // Whether the text may stand while it is typed; may hand back a replacement in
    // `newEditingString` and a reason for refusing in `errorDescription` (either may be null).
    virtual bool isPartialStringValid(std::string_view partialString, std::optional<std::string>* newEditingString,
                                      std::string* errorDescription) const;
};

} // namespace Foundation
