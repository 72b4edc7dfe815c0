/*
 * Picks the newest version from those the appcast reader collected, comparing them by
 * convertVersionToWeight and keeping the first of any that weigh the same.
 */
#include "ZentropeExtension/Editor/SimpleSparklerChecker.h"

#include "ZentropeExtension/Editor/VersionWeight.h"

namespace Zentrope {

std::optional<std::string> SimpleSparklerChecker::latestVersion() const
{
    const std::vector<std::string>& versions = shortVersionStrings();
    if (versions.empty()) {
        return std::nullopt;
    }
    const std::string* best = &versions.front();
    std::int64_t bestWeight = convertVersionToWeight(*best);
    for (const std::string& version : versions) {
        // Only a strictly greater weight replaces the current best: "1.2" and "1.2.0" both weigh
        // 10200, so whichever comes first is kept.
        if (const std::int64_t weight = convertVersionToWeight(version); weight > bestWeight) {
            best = &version;
            bestWeight = weight;
        }
    }
    return *best;
}

} // namespace Zentrope
