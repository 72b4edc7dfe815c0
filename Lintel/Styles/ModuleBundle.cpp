#include "Lintel/Styles/ModuleBundle.h"

#include "Lintel/Styles/BundleFinder.h"

#include "Foundation/ModuleResourceBundle.h"

namespace Lintel {

namespace {

const BundleFinder bundleFinder;

// The line of the accessor that a missing bundle is reported from, as the library has always named it.
constexpr unsigned accessorLine = 44;

} // namespace

const std::shared_ptr<Foundation::Bundle>& moduleBundle()
{
    static const std::shared_ptr<Foundation::Bundle> bundle =
        Foundation::moduleResourceBundle("Lintel_Lintel", &bundleFinder, "Lintel/resource_bundle_accessor", accessorLine);
    return bundle;
}

} // namespace Lintel
