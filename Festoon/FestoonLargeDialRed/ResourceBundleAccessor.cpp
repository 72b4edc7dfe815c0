#include "Festoon/FestoonLargeDialRed/ResourceBundleAccessor.h"

#include "Foundation/ModuleResourceBundle.h"

namespace Festoon {

namespace {

// Its address tells which loaded file holds this module's code.
const char moduleMarker = 0;

} // namespace

const std::shared_ptr<Foundation::Bundle>& largeDialRedBundle()
{
    static const std::shared_ptr<Foundation::Bundle> bundle =
        Foundation::moduleResourceBundle("Festoon_FestoonLargeDialRed", &moduleMarker, "FestoonLargeDialRed/resource_bundle_accessor", __LINE__);
    return bundle;
}

} // namespace Festoon
