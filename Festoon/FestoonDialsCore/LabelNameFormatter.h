#pragma once

#include "Festoon/FestoonDialsCore/LabelFormatter.h"

#include <vector>

namespace Festoon {

class AudioParameter;

// A parameter's value strings: the value names the string at its index.
class LabelNameFormatter final : public LabelFormatter {
public:
    explicit LabelNameFormatter(const AudioParameter& param);

    // The string at the value rounded to a whole number (halves away from zero); the empty text
    // when no string is there.
    std::string format(float value) const override;
    // The index of the first string equal to the text, both lower-cased by the user's locale.
    std::optional<float> value(const std::string& from) const override;

private:
    std::vector<std::string> valueStrings;
};

} // namespace Festoon
