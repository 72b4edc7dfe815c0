#include "Festoon/FestoonCore/ParameterTreeText.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace Festoon {

std::string parameterTextFromValue(const AudioToolbox::AUParameter& parameter, const AudioToolbox::AUValue* value)
{
    if (!value || std::isnan(*value))
        return "-";
    const auto index = std::trunc(*value);
    if (const auto& strings = parameter.valueStrings();
        strings && std::isfinite(index) && index >= 0 && index < static_cast<float>(strings->size()))
        return (*strings)[static_cast<std::size_t>(index)];
    char text[64];
    std::snprintf(text, sizeof text, "%.f", static_cast<double>(*value));
    return text;
}

AudioToolbox::AUValue parameterValueFromText(std::string_view text)
{
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())))
        return 0;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string whole(text);
    char* end = nullptr;
    const float value = strtof_l(whole.c_str(), &end, cLocale);
    if (end != whole.c_str() + whole.size() || std::isnan(value))
        return 0;
    return value;
}

} // namespace Festoon
