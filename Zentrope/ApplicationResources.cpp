#include "Zentrope/ApplicationResources.h"

namespace Zentrope {

namespace {

// The application's code is linked into its own executable, so its bundle is the main one.
const std::shared_ptr<Foundation::Bundle>& applicationBundle()
{
    static const std::shared_ptr<Foundation::Bundle> bundle = Foundation::Bundle::main();
    return bundle;
}

} // namespace

const Foundation::ColorResource& backgroundColor()
{
    return Foundation::resourceSymbol<Foundation::ColorResource, "background", applicationBundle>();
}

const Foundation::ColorResource& buttonTextColor()
{
    return Foundation::resourceSymbol<Foundation::ColorResource, "buttonText", applicationBundle>();
}

} // namespace Zentrope
