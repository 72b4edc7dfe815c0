#pragma once

#include <optional>
#include <string>

namespace Sparkle {

class SPUUpdater;

// What an updater asks the application; each answer has a default.
class SPUUpdaterDelegate {
public:
    virtual ~SPUUpdaterDelegate() = default;
    // The address of the feed to check, asked on every check; none fails the check.
    virtual std::optional<std::string> feedURLString(SPUUpdater& updater)
    {
        (void)updater;
        return std::nullopt;
    }
};

// What the standard user interface asks the application; nothing is asked here.
class SPUStandardUserDriverDelegate {
public:
    virtual ~SPUStandardUserDriverDelegate() = default;
};

} // namespace Sparkle
