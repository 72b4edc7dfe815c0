#pragma once

#include <functional>
#include <memory>

namespace SwiftUI {

// Reads and writes a value that lives elsewhere (a view's State, a model's property).
template <class T>
class Binding {
public:
    Binding(std::function<T()> get, std::function<void(T)> set)
        : getter(std::move(get))
        , setter(std::move(set))
    {}

    // A binding that always reads the value and ignores writes.
    static Binding constant(T value)
    {
        return Binding([value] { return value; }, [](T) {});
    }

    T wrappedValue() const { return getter(); }
    void setWrappedValue(T value) const { setter(std::move(value)); }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
};

} // namespace SwiftUI
