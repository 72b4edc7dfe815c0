/*
 * Holds one property-list value as a variant over six kinds. There is an explicit constructor for
 * each kind, and pointer or optional accessors that answer only for the exact kind held.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Foundation {

// One value of a property list: text, integer, real, Boolean, array or dictionary.
class PropertyListValue {
public:
    using Array = std::vector<PropertyListValue>;
    using Dictionary = std::map<std::string, PropertyListValue, std::less<>>;

    explicit PropertyListValue(std::string text) : value_(std::move(text)) {}
    // Without this overload a string literal would pick the bool constructor, since
    // pointer-to-bool is a standard conversion and beats the user-defined one to std::string.
    explicit PropertyListValue(const char* text) : value_(std::string(text)) {}
    explicit PropertyListValue(std::int64_t integer) : value_(integer) {}
    explicit PropertyListValue(double real) : value_(real) {}
    explicit PropertyListValue(bool boolean) : value_(boolean) {}
    explicit PropertyListValue(Array array) : value_(std::move(array)) {}
    explicit PropertyListValue(Dictionary dictionary) : value_(std::move(dictionary)) {}

    // Typed reads: the value when it is of that kind, nothing otherwise (a number is never text).
    const std::string* string() const noexcept { return std::get_if<std::string>(&value_); }
    // integer() and real() do not convert between kinds: a value built from std::int64_t 1 answers
    // integer() but not real().
    std::optional<std::int64_t> integer() const noexcept { return read<std::int64_t>(); }
    std::optional<double> real() const noexcept { return read<double>(); }
    const Array* array() const noexcept { return std::get_if<Array>(&value_); }
    const Dictionary* dictionary() const noexcept { return std::get_if<Dictionary>(&value_); }

    // Values are equal only when the same kind holds equal contents, so integer 1 and real 1.0
    // differ; arrays and dictionaries compare element by element.
    bool operator==(const PropertyListValue&) const = default;

private:
    template <class T>
    std::optional<T> read() const noexcept
    {
        if (const T* value = std::get_if<T>(&value_)) {
            return *value;
        }
        return std::nullopt;
    }

    std::variant<std::string, std::int64_t, double, bool, Array, Dictionary> value_;
};

} // namespace Foundation
