#pragma once

#include <any>
#include <optional>

namespace Foundation {

namespace detail {

template <class Number, class... Others, class Visit>
bool visitNumberAs(const std::any& object, Visit& visit)
{
    if (const auto* number = std::any_cast<Number>(&object)) {
        visit(*number);
        return true;
    }
    if constexpr (sizeof...(Others) > 0)
        return visitNumberAs<Others...>(object, visit);
    else
        return false;
}

} // namespace detail

// An object value that is a number, as the platform's number object holds any integer from short
// up and any floating-point value: calls `visit` with it, at its own type, and answers true; false
// for any other object (text, a character, a truth value).
template <class Visit>
bool visitNumber(const std::any& object, Visit&& visit)
{
    return detail::visitNumberAs<short, unsigned short, int, unsigned, long, unsigned long, long long, unsigned long long,
                                 float, double, long double>(object, visit);
}

// The object value as a 64-bit floating-point number, when it is a number.
inline std::optional<double> doubleValue(const std::any& object)
{
    std::optional<double> value;
    visitNumber(object, [&value](auto number) { value = static_cast<double>(number); });
    return value;
}

} // namespace Foundation
