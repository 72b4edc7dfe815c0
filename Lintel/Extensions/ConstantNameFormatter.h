#pragma once

#include "Foundation/Formatter.h"

namespace Lintel {

// Shows constant names with their required prefix ("$abc") and edits them without it; refuses
// any character but letters, digits and "$_-.".
class ConstantNameFormatter : public Foundation::Formatter {
public:
    std::string requiredPrefix = "$";

    // A text object with the prefix in front unless it starts with it; nothing for anything else.
    std::optional<std::string> string(const Foundation::FormatterObject* object) const override;
    // A text object without its leading prefix; nothing for anything else.
    std::optional<std::string> editingString(const Foundation::FormatterObject* object) const override;
    // The text itself, as typed, when every character is allowed.
    bool getObjectValue(Foundation::FormatterObject* object, std::string_view string,
                        std::string* errorDescription) const override;
    // Hands back the text itself when every character is allowed.
    bool isPartialStringValid(std::string_view partialString, std::optional<std::string>* newEditingString,
                              std::string* errorDescription) const override;

private:
    // True when the text holds nothing outside the allowed characters; otherwise stores the error
    // text when asked for.
    bool validate(std::string_view text, std::string* errorDescription) const;
};

} // namespace Lintel
