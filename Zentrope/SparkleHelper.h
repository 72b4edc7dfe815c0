#pragma once

#include "AppKit/NSObject.h"
#include "Sparkle/SPUStandardUpdaterController.h"
#include "Sparkle/SPUUpdaterDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The application's part in updating: it owns the updater controller and tells it where the feed
// is. Held by std::shared_ptr; main thread.
class SparkleHelper : public AppKit::NSObject, public Sparkle::SPUUpdaterDelegate {
public:
    // The feed that lists the released versions; the plug-in's own update check reads the same.
    static constexpr std::string_view feedAddress = "https://updates.zentrope.example/zentrope/zentrope.xml";

    const std::shared_ptr<Sparkle::SPUStandardUpdaterController>& updaterController() const { return controller; }
    void setUpdaterController(std::shared_ptr<Sparkle::SPUStandardUpdaterController> updaterController)
    {
        controller = std::move(updaterController);
    }

    // feedAddress, whatever the updater.
    std::optional<std::string> feedURLString(Sparkle::SPUUpdater& updater) override;

private:
    std::shared_ptr<Sparkle::SPUStandardUpdaterController> controller;
};
