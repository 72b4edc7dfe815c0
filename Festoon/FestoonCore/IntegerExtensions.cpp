/*
 * Formats a frame index in decimal and puts a zero before single digits: 5 becomes 05.
 */
#include "Festoon/FestoonCore/IntegerExtensions.h"

namespace Festoon {

std::string paddedIndexString(std::int64_t number)
{
    std::string text = std::to_string(number);
    if (number <= 9)
        text.insert(text.begin(), '0');
    return text;
}

} // namespace Festoon
