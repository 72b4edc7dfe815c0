#pragma once

namespace Lintel {

// Marks the library's code: the loaded file that holds it tells where the library's resource
// bundle may lie.
class BundleFinder {};

} // namespace Lintel
