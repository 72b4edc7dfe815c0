#pragma once

#include "SwiftUI/detail/DynamicProperty.h"

#include <memory>

namespace SwiftUI {

// An object of type T that an enclosing view put in with environment(_:), read by a view of the
// program's own: declare it as a member; the host fills it in before the view's body runs. Null
// when no enclosing view put one in.
template <class T>
class Environment {
public:
    Environment()
        : object(fromScope())
    {}
    Environment(const Environment& other)
        : object(detail::InstallScope::current() ? fromScope() : other.object)
    {}
    Environment& operator=(const Environment& other)
    {
        object = detail::InstallScope::current() ? fromScope() : other.object;
        return *this;
    }

    const std::shared_ptr<T>& wrappedValue() const { return object; }
    T* operator->() const { return object.get(); }

private:
    static std::shared_ptr<T> fromScope()
    {
        const detail::InstallScope* scope = detail::InstallScope::current();
        return scope ? scope->environment().template object<T>() : nullptr;
    }

    std::shared_ptr<T> object;
};

} // namespace SwiftUI
