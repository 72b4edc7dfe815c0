#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <vector>

namespace Lintel {

namespace detail {

// The value as a T when it holds one (std::any) or points at one (std::shared_ptr).
template <class T>
std::optional<T> asType(const std::any& value)
{
    if (const T* held = std::any_cast<T>(&value))
        return *held;
    return std::nullopt;
}

template <class T, class U>
    requires requires(const std::shared_ptr<U>& pointer) { std::dynamic_pointer_cast<typename T::element_type>(pointer); }
std::optional<T> asType(const std::shared_ptr<U>& value)
{
    if (auto cast = std::dynamic_pointer_cast<typename T::element_type>(value))
        return cast;
    return std::nullopt;
}

} // namespace detail

// The elements that are of type T, in order.
template <class T, std::ranges::input_range Sequence>
std::vector<T> elements(const Sequence& sequence)
{
    std::vector<T> kept;
    for (const auto& element : sequence)
        if (std::optional<T> typed = detail::asType<T>(element))
            kept.push_back(std::move(*typed));
    return kept;
}

// The values the projection (a member pointer or a function) reads from each element that are
// of type T, in order.
template <class T, std::ranges::input_range Sequence, class Projection>
std::vector<T> values(const Sequence& sequence, Projection&& at)
{
    std::vector<T> kept;
    for (const auto& element : sequence)
        if (std::optional<T> typed = detail::asType<T>(std::invoke(at, element)))
            kept.push_back(std::move(*typed));
    return kept;
}

} // namespace Lintel
