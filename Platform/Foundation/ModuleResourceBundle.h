#pragma once

#include "Foundation/Bundle.h"

#include <memory>
#include <source_location>
#include <string_view>

namespace Foundation {

// The module resource bundle "<bundleName>.bundle" in the first of these places that holds
// it: the main bundle's resources, the resources of the bundle that holds the module's code,
// the main bundle's own folder. A missing place (null bundle) is skipped; null when none holds it.
std::shared_ptr<Bundle> findResourceBundle(std::string_view bundleName, const Bundle* mainBundle, const Bundle* codeBundle);

// A module's resource bundle, found as above from the running program's main bundle and the
// bundle whose code holds `moduleMarker` (an address inside the module). When none holds it the
// process stops with "unable to find bundle named <bundleName>", citing `sourceFile` (named as
// "<Module>/resource_bundle_accessor") and the caller's line: only a broken installation gets
// there. Each module calls it once, from the one-time initialiser of its own bundle value.
std::shared_ptr<Bundle> moduleResourceBundle(std::string_view bundleName, const void* moduleMarker, std::string_view sourceFile,
                                             std::source_location caller = std::source_location::current());

} // namespace Foundation
