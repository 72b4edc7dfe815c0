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
        : param_(std::move(param))
    {}

    std::shared_ptr<AudioParameter> param() const { return param_.wrappedValue(); }
    void setParam(std::shared_ptr<AudioParameter> param) const { param_.setWrappedValue(std::move(param)); }
    const Binding& paramBinding() const { return param_; }

protected:
    AudioParameter& parameter() const { return *param_.wrappedValue(); }

private:
    Binding param_;
};

} // namespace Festoon
