#pragma once

#include "SwiftUI/Binding.h"
#include "SwiftUI/detail/DynamicProperty.h"

namespace SwiftUI {

// A value a view owns, kept by the host for the view's place in the hierarchy across fresh copies
// of the view; writing a different value gives the view a fresh body. Declare it as a member of
// the view; every copy of the view made by its body shares the storage. Main thread.
template <class T>
class State {
public:
    State(T initialValue = T())
        : box(std::make_shared<detail::StateBox<T>>(std::move(initialValue)))
    {}
    State(const State& other)
        : box(detail::InstallScope::adopt(other.box))
    {}
    State& operator=(const State& other)
    {
        box = detail::InstallScope::adopt(other.box);
        return *this;
    }

    const T& wrappedValue() const { return box->get(); }
    void setWrappedValue(const T& value) const { box->set(value); }
    Binding<T> projectedValue() const
    {
        return Binding<T>([box = box] { return box->get(); }, [box = box](const T& value) { box->set(value); });
    }

private:
    std::shared_ptr<detail::StateBox<T>> box;
};

} // namespace SwiftUI
