#include "Lintel/Styles/ModuleBundle.h"

#include "Lintel/Styles/BundleFinder.h"

#include "Foundation/ModuleResourceBundle.h"

#include <source_location>

namespace Lintel {

namespace {

const BundleFinder bundleFinder;

} // namespace

const std::shared_ptr<Foundation::Bundle>& moduleBundle()
{
    // A missing bundle is reported from this line.
    static const std::shared_ptr<Foundation::Bundle> bundle = Foundation::moduleResourceBundle(
        "Lintel_Lintel", &bundleFinder, "Lintel/resource_bundle_accessor", std::source_location::current().line());
    return bundle;
}

} // namespace Lintel
