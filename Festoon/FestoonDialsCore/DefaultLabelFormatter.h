#pragma once

#include "Festoon/FestoonDialsCore/LabelFormatter.h"

namespace Festoon {

class AudioParameter;

// Numbers with a fixed count of decimals, in the parameter's saved scale (hundreds of cents as
// whole numbers).
class DefaultLabelFormatter final : public LabelFormatter {
public:
    DefaultLabelFormatter(const AudioParameter& param, int decimalPlaces);

    // printf's "%0.<n>lf" (or "%.0f" for no decimals; a negative count counts as none) of
    // value * saveScaleFactor, not localised; a value that rounds to zero shows without a minus.
    std::string format(float value) const override;
    // The whole text as a 32-bit number in the C locale, not scaled back.
    std::optional<float> value(const std::string& from) const override;

private:
    int decimalPlaces;
    float saveScaleFactor;
};

} // namespace Festoon
