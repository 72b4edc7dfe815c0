#pragma once

#include "Foundation/Bundle.h"

#include <memory>
#include <string_view>

namespace Festoon {

// A named colour of a module's asset catalogue: its asset name and the bundle that holds it,
// from which the drawing layer makes the colour.
struct ColorResource {
    std::string_view name;
    std::shared_ptr<Foundation::Bundle> bundle;
};

// A named picture of a module's asset catalogue, as ColorResource.
struct ImageResource {
    std::string_view name;
    std::shared_ptr<Foundation::Bundle> bundle;
};

} // namespace Festoon
