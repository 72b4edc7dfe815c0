#pragma once

#include "Foundation/MainActor.h"
#include "SwiftUI/Binding.h"

#include <optional>
#include <string_view>

namespace Lintel {

namespace detail {

// Where the adapters' closures report a read or write off the main thread, with their own line.
inline constexpr std::string_view bindingFile = "Lintel/Binding";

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
            Foundation::MainActor::assertIsolated(detail::bindingFile);
            return std::optional<T>(source.wrappedValue());
        },
        [source](std::optional<T> value) {
            Foundation::MainActor::assertIsolated(detail::bindingFile);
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
            Foundation::MainActor::assertIsolated(detail::bindingFile);
            return source.wrappedValue();
        },
        [source](T value) {
            Foundation::MainActor::assertIsolated(detail::bindingFile);
            detail::writeWithoutAnimation([&] {
                Foundation::MainActor::assertIsolated(detail::bindingFile);
                source.setWrappedValue(std::move(value));
            });
        });
}

} // namespace Lintel
