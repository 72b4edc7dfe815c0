#pragma once

#include "SwiftUI/EnvironmentValues.h"
#include "SwiftUI/detail/DynamicProperty.h"

#include <type_traits>

namespace SwiftUI {

// One value of the environment a view of the program's own is shown in, such as
// EnvironmentValue<&EnvironmentValues::isEnabled>: declare it as a member; the host fills it in
// before the view's body runs. Outside a view hierarchy it holds the default.
template <auto key>
class EnvironmentValue {
public:
    EnvironmentValue()
        : value(fromScope(EnvironmentValues{}.*key))
    {}
    EnvironmentValue(const EnvironmentValue& other)
        : value(fromScope(other.value))
    {}
    EnvironmentValue& operator=(const EnvironmentValue& other)
    {
        value = fromScope(other.value);
        return *this;
    }

    const auto& wrappedValue() const { return value; }

private:
    template <class T>
    static T fromScope(const T& otherwise)
    {
        const detail::InstallScope* scope = detail::InstallScope::current();
        return scope ? scope->environment().*key : otherwise;
    }

    std::remove_cvref_t<decltype(EnvironmentValues{}.*key)> value;
};

} // namespace SwiftUI
