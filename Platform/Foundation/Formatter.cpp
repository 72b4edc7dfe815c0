/*
 * The base formatter shows no text for any object, uses the shown text while editing, makes no
 * object from any text, and accepts every partial text.
 */
#include "Foundation/Formatter.h"

namespace Foundation {

std::optional<std::string> Formatter::string(const FormatterObject*) const
{
    return std::nullopt;
}

std::optional<std::string> Formatter::editingString(const FormatterObject* object) const
{
    return string(object);
}

bool Formatter::getObjectValue(FormatterObject*, std::string_view, std::string*) const
{
    return false;
}

bool Formatter::isPartialStringValid(std::string_view, std::optional<std::string>*, std::string*) const
{
    return true;
}

} // namespace Foundation
