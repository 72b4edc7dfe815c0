#pragma once

#include "Sparkle/SUAppcast.h"

#include <optional>
#include <string>

namespace Zentrope {

// Collects the versions that an appcast feed lists in its "sparkle:shortVersionString" elements
// and picks the newest. The feed is read as the update framework reads it (parse(), and the XML
// parser's delegate methods, come from its reader). Create with std::make_shared; one check uses
// one checker, on one thread.
class SimpleSparklerChecker : public Sparkle::SUAppcastReader {
public:
    // The version of greatest weight (convertVersionToWeight), the earliest of those that tie;
    // nothing when the feed listed none.
    std::optional<std::string> latestVersion() const;
};

} // namespace Zentrope
