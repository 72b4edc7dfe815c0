#pragma once

#include "SwiftUI/Binding.h"

#include <memory>

namespace Festoon {

class AudioParameter;

// The bound parameter of a kit button, readable and writable through the two-way binding. Reading
// its value in a body registers the view with the parameter's observation.
class ParameterBinding {
public:
    using Binding = SwiftUI::Binding<std::shared_ptr<AudioParameter>>;

    explicit ParameterBinding(Binding param)
        : boundParameter(std::move(param))
    {}

    std::shared_ptr<AudioParameter> param() const { return boundParameter.wrappedValue(); }
    void setParam(std::shared_ptr<AudioParameter> param) const { boundParameter.setWrappedValue(std::move(param)); }
    const Binding& paramBinding() const { return boundParameter; }

protected:
    AudioParameter& parameter() const { return *boundParameter.wrappedValue(); }

private:
    Binding boundParameter;
};

} // namespace Festoon
