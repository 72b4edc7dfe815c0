/*
 * Formats a colour as its space name, then its components in brackets. Each component is printed
 * by to_chars in its shortest round-trip form, with ".0" added to whole numbers. For example,
 * components 0.5 and 1 give "<name>: [ 0.5, 1.0 ]".
 */
#include "Lintel/Extensions/ColorDescription.h"

#include "CoreGraphics/CGColorSpace.h"

#include <array>
#include <charconv>

namespace Lintel {

namespace {

// A number as a floating-point value prints: shortest round trip, with ".0" on whole numbers.
std::string decimalText(CoreGraphics::CGFloat value)
{
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::string text(buffer.data(), end);
    // Text with a point, an exponent's 'e', or the letters of inf or nan is left alone. Only bare
    // digits such as "1" become "1.0".
    if (text.find_first_of(".ein") == std::string::npos)
        text += ".0";
    return text;
}

} // namespace

std::string debugDescription(std::optional<std::string_view> colorSpaceName,
                             std::span<const CoreGraphics::CGFloat> components)
{
    // A missing name leaves the text starting with ": [ ".
    std::string text(colorSpaceName.value_or(""));
    text += ": [ ";
    for (std::size_t index = 0; index < components.size(); ++index) {
        if (index > 0)
            text += ", ";
        text += decimalText(components[index]);
    }
    text += " ]";
    return text;
}

std::string debugDescription(const CoreGraphics::CGColor& color)
{
    // The colour is always labelled with the sRGB name, whatever its own space, and lists every
    // component it returns.
    return debugDescription(CoreGraphics::CGColorSpace::sRGB, color.components());
}

} // namespace Lintel
