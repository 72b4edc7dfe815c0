/*
 * Gives each control a single shared action publisher, kept as an associated object.
 */
#include "Lintel/Extensions/NSControlPublisher.h"

namespace Lintel {

std::shared_ptr<NSControlPublisher<AppKit::NSControl>> publisher(AppKit::NSControl& control)
{
    using Publisher = NSControlPublisher<AppKit::NSControl>;
    // Reusing the kept publisher leaves the target and the existing subscribers as they are.
    if (auto existing = std::static_pointer_cast<Publisher>(control.associatedObject(detail::publisherHelperKey)))
        return existing;
    auto made = Publisher::make(control);
    control.setAssociatedObject(detail::publisherHelperKey, made, AppKit::AssociationPolicy::retainNonatomic);
    return made;
}

} // namespace Lintel
