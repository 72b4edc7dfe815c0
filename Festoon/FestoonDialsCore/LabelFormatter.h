#pragma once

#include <optional>
#include <string>

namespace Festoon {

// How a dial label shows a value and reads a typed one.
class LabelFormatter {
public:
    virtual ~LabelFormatter() = default;

    // The text shown for a value.
    virtual std::string format(float value) const = 0;
    // The value of a typed text, or none when the text is not recognised.
    virtual std::optional<float> value(const std::string& from) const = 0;
};

} // namespace Festoon
