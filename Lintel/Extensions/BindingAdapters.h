#pragma once

#include "SwiftUI/Binding.h"

#include <optional>

namespace Lintel {

namespace detail {

// The main-thread check of the adapters' closures: off the main thread it stops the process,
// citing "Lintel/Binding" and the closure's line.
void assertBindingOnMainActor(unsigned line) noexcept;

// The animation-free write: the source's setter runs inside a transaction without animation.
void writeWithoutAnimation(const std::function<void()>& write);

} // namespace detail

// A binding of the optional value: reads wrap the source's value; writing a value writes it to
// the source, writing nothing leaves the source as it is. Main thread.
template <class T>
SwiftUI::Binding<std::optional<T>> optional(const SwiftUI::Binding<T>& source)
{
    return SwiftUI::Binding<std::optional<T>>(
        [source] {
            detail::assertBindingOnMainActor(10);
            return std::optional<T>(source.wrappedValue());
        },
        [source](std::optional<T> value) {
            detail::assertBindingOnMainActor(11);
            if (value)
                source.setWrappedValue(std::move(*value));
        });
}

// A binding of the same value whose writes never animate, even inside an animated change. Main
// thread.
template <class T>
SwiftUI::Binding<T> withoutAnimation(const SwiftUI::Binding<T>& source)
{
    return SwiftUI::Binding<T>(
        [source] {
            detail::assertBindingOnMainActor(23);
            return source.wrappedValue();
        },
        [source](T value) {
            detail::assertBindingOnMainActor(24);
            detail::writeWithoutAnimation([&] {
                detail::assertBindingOnMainActor(28);
                source.setWrappedValue(std::move(value));
            });
        });
}

} // namespace Lintel
