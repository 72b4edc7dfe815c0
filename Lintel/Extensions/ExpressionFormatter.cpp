/*
 * Lets a number formatter carry expressions. Text objects that are empty or do not parse as a
 * double bypass NumberFormatter in both directions, while numbers go through it. passedThrough()
 * decides the bypass for output and isNumber() decides it for input. For behaviours other than
 * 10.0, string() appends the positive suffix when it is missing and editingString() cuts it off.
 */
#include "Lintel/Extensions/ExpressionFormatter.h"

#include "Foundation/FloatParsing.h"
#include "Foundation/StringSearch.h"

namespace Lintel {

namespace {

// Text that reads as a 64-bit floating-point number, whole and without leading white space.
bool isNumber(std::string_view text)
{
    // A whole-string double parse: "3" and "2.5" are numbers, "width * 2" is not.
    return Foundation::doubleFromString(text).has_value();
}

// A text object that the number formatter must not see: empty, or not a number.
const std::string* passedThrough(const Foundation::FormatterObject* object)
{
    const std::string* text = object ? std::get_if<std::string>(object) : nullptr;
    // Numeric text is not passed through, so it reaches NumberFormatter.
    return text && (text->empty() || !isNumber(*text)) ? text : nullptr;
}

} // namespace

ExpressionFormatter::ExpressionFormatter()
{
    setFormatterBehavior(Behavior::defaultBehavior);
    setLenient(true);
}

std::optional<std::string> ExpressionFormatter::string(const Foundation::FormatterObject* object) const
{
    if (const std::string* text = passedThrough(object))
        return *text;
    std::optional<std::string> result = NumberFormatter::string(object);
    // When NumberFormatter cannot format a string object, the string itself is used, so such an
    // object never formats to nothing.
    if (!result && object && std::holds_alternative<std::string>(*object))
        result = std::get<std::string>(*object);
    // Example: with suffix " pt", "12" becomes "12 pt", while "12 pt" is left alone. An empty
    // result gets no suffix.
    if (formatterBehavior() != Behavior::behavior10_0 && result && !result->empty() && !positiveSuffix().empty()
        && !result->ends_with(positiveSuffix()))
        *result += positiveSuffix();
    return result;
}

std::optional<std::string> ExpressionFormatter::editingString(const Foundation::FormatterObject* object) const
{
    if (const std::string* text = passedThrough(object))
        return *text;
    std::optional<std::string> result = NumberFormatter::editingString(object);
    if (formatterBehavior() != Behavior::behavior10_0 && result && !positiveSuffix().empty())
        if (const auto suffix = Foundation::localizedStandardRange(*result, positiveSuffix()))
            result->resize(suffix->lowerBound);
    return result;
}

bool ExpressionFormatter::getObjectValue(Foundation::FormatterObject* object, std::string_view string,
                                         std::string* errorDescription) const
{
    // Numeric text goes to NumberFormatter, which can still fail and fill errorDescription. Any
    // other text is stored as it is, and this branch always succeeds.
    if (isNumber(string))
        return NumberFormatter::getObjectValue(object, string, errorDescription);
    if (object)
        *object = std::string(string);
    return true;
}

} // namespace Lintel
