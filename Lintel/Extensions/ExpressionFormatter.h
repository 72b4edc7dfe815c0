#pragma once

#include "Foundation/NumberFormatter.h"

namespace Lintel {

// A number formatter for fields that hold a number or an expression: text that is not a number
// ("width * 2") passes through unchanged, both ways. Lenient, with the default behaviour.
class ExpressionFormatter : public Foundation::NumberFormatter {
public:
    ExpressionFormatter();

    // Text that is not a number, unchanged; otherwise the number's text, with the positive suffix.
    std::optional<std::string> string(const Foundation::FormatterObject* object) const override;
    // As string(), but cut before the positive suffix.
    std::optional<std::string> editingString(const Foundation::FormatterObject* object) const override;
    // A number when the text is one, else the text itself.
    bool getObjectValue(Foundation::FormatterObject* object, std::string_view string,
                        std::string* errorDescription) const override;
};

} // namespace Lintel
