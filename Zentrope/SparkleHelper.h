#pragma once

#include "Sparkle/SPUStandardUpdaterController.h"
#include "Sparkle/SPUUpdaterDelegate.h"

#include "AppKit/NSObject.h"

#include <memory>
#include <optional>
#include <string>

namespace Zentrope {

// Keeps the application's updater controller and tells the updater where the feed is. Main thread.
class SparkleHelper final : public AppKit::NSObject, public Sparkle::SPUUpdaterDelegate {
public:
    // The appcast feed: the plug-in's update check reads the same one. The environment variable
    // "ZENTROPE_UPDATE_FEED" names another, so that the application can be tried against a feed
    // served locally.
    static std::string feedAddress();

    // The same feed, whatever the updater asks with.
    std::optional<std::string> feedURLString(Sparkle::SPUUpdater& updater) override;

    // Set once by the application as it starts; null before.
    std::shared_ptr<Sparkle::SPUStandardUpdaterController> updaterController;
};

} // namespace Zentrope
