#pragma once

#include "Foundation/Formatter.h"

namespace Foundation {

// Shows numbers as text and reads them back, in the C locale (a "." decimal point, no grouping).
class NumberFormatter : public Formatter {
public:
    enum class Behavior { defaultBehavior = 0, behavior10_0 = 1000, behavior10_4 = 1040 };
    // none: whole numbers (halves to even); decimal: up to three fraction digits. Either shows the
    // rounded number in plain notation, in the fewest digits that read back to the same double.
    enum class Style { none = 0, decimal = 1 };

    Behavior formatterBehavior() const { return behavior; }
    void setFormatterBehavior(Behavior value) { behavior = value; }
    void setNumberStyle(Style value) { style = value; }
    // Lenient reading ignores white space around the number and a missing positive suffix.
    void setLenient(bool value) { lenient = value; }
    // Written after zero and positive numbers.
    const std::string& positiveSuffix() const { return suffix; }
    void setPositiveSuffix(std::string value) { suffix = std::move(value); }

    // A number's text; nothing for a text object or no object.
    std::optional<std::string> string(const FormatterObject* object) const override;
    // A number from its text; "Invalid number" when the text is none.
    bool getObjectValue(FormatterObject* object, std::string_view string, std::string* errorDescription) const override;

private:
    Behavior behavior = Behavior::behavior10_4;
    Style style = Style::none;
    bool lenient = false;
    std::string suffix;
};

} // namespace Foundation
