/*
 * Formats constant names for display and editing. string() shows a text object with requiredPrefix
 * in front, and editingString() removes a leading prefix for the field. getObjectValue() and
 * isPartialStringValid() accept typed text only when validate() finds no refused character. Parsed
 * text is stored exactly as typed, with or without the prefix, so a name typed without it gains
 * the prefix only on display. A failed check fills errorDescription with a localized message,
 * which formatted() completes with the prefix.
 */
#include "Lintel/Extensions/ConstantNameFormatter.h"

#include "Foundation/CharacterSet.h"
#include "Foundation/LocalizedString.h"

namespace Lintel {

namespace {

// The looked-up text used as a format with the prefix as its one argument: only "%@" and "%%"
// mean anything, so a translation cannot make it read beyond its argument.
std::string formatted(std::string_view format, std::string_view argument)
{
    std::string text;
    bool argumentUsed = false;
    // Reads one character at a time, and a recognized pair consumes two through the extra ++index.
    // A trailing lone '%' falls to the last branch and is copied. Example: format "%@ names 100%%"
    // with "$" gives "$ names 100%".
    for (std::size_t index = 0; index < format.size(); ++index) {
        if (format[index] == '%' && index + 1 < format.size() && format[index + 1] == '%') {
            text += '%';
            ++index;
        } else if (format[index] == '%' && index + 1 < format.size() && format[index + 1] == '@' && !argumentUsed) {
            text += argument;
            argumentUsed = true;
            ++index;
        } else {
            text += format[index];
        }
    }
    return text;
}

} // namespace

std::optional<std::string> ConstantNameFormatter::string(const Foundation::FormatterObject* object) const
{
    // A null object, or one that does not hold a string, formats to nothing.
    const std::string* name = object ? std::get_if<std::string>(object) : nullptr;
    if (!name)
        return std::nullopt;
    // Example: "$abc" stays "$abc", and "abc" becomes "$abc".
    if (name->starts_with(requiredPrefix))
        return *name;
    return requiredPrefix + *name;
}

std::optional<std::string> ConstantNameFormatter::editingString(const Foundation::FormatterObject* object) const
{
    const std::string* name = object ? std::get_if<std::string>(object) : nullptr;
    if (!name)
        return std::nullopt;
    // Only a leading prefix goes: "$" may also stand inside a name ("a$b"), which must survive an
    // edit unchanged.
    if (name->starts_with(requiredPrefix))
        return name->substr(requiredPrefix.size());
    return *name;
}

bool ConstantNameFormatter::getObjectValue(Foundation::FormatterObject* object, std::string_view string,
                                           std::string* errorDescription) const
{
    if (!validate(string, errorDescription))
        return false;
    // A null object only checks the text; a stored value keeps any prefix the user typed.
    if (object)
        *object = std::string(string);
    return true;
}

bool ConstantNameFormatter::isPartialStringValid(std::string_view partialString,
                                                 std::optional<std::string>* newEditingString,
                                                 std::string* errorDescription) const
{
    if (!validate(partialString, errorDescription))
        return false;
    // Accepted partial text is handed back unchanged, never rewritten.
    if (newEditingString)
        *newEditingString = std::string(partialString);
    return true;
}

bool ConstantNameFormatter::validate(std::string_view text, std::string* errorDescription) const
{
    // Built once, on first use: every character outside letters, digits and "$_-." is refused, and
    // the set is not rebuilt on each keystroke.
    static const auto refused = Foundation::CharacterSet::alphanumerics().unioned(Foundation::CharacterSet("$_-.")).inverted();
    // Empty text has no refused character, so it passes.
    if (!Foundation::rangeOfCharacter(text, refused))
        return true;
    if (errorDescription)
        *errorDescription = formatted(
            Foundation::NSLocalizedString("Constant names must only contain A-Z, a-z, 0-9 and the characters _ and $",
                                          "Error message shown when user-entered constant name contains invalid characters"),
            requiredPrefix);
    return false;
}

} // namespace Lintel
