#pragma once

#include "Festoon/FestoonDialsCore/LabelFormatter.h"

#include <optional>
#include <string>

namespace Zentrope {

// Shows the trigger sensitivity as 0 to 100 across its range, and reads such a number back.
class TriggerSensitivityFormatter : public Festoon::LabelFormatter {
public:
    TriggerSensitivityFormatter(float min, float max) : min(min), max(max) {}

    // The position of the value in the range, in hundredths, without decimals.
    std::string format(float value) const override;
    // A whole decimal number (C locale; no leading white space) read as hundredths of the range.
    std::optional<float> value(const std::string& from) const override;

    float min;
    float max;
};

} // namespace Zentrope
