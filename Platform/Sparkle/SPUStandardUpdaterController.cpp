/*
 * Wraps one updater for the main bundle. The constructor builds it with the updater delegate and
 * starts it when asked. startUpdater and checkForUpdates forward to it, and the user-driver
 * delegate and the sender go unused.
 */
#include "Sparkle/SPUStandardUpdaterController.h"

#include "Foundation/Bundle.h"

namespace Sparkle {

SPUStandardUpdaterController::SPUStandardUpdaterController(bool startingUpdater,
                                                           const std::shared_ptr<SPUUpdaterDelegate>& updaterDelegate,
                                                           const std::shared_ptr<SPUStandardUserDriverDelegate>&)
    : theUpdater(std::make_shared<SPUUpdater>(Foundation::Bundle::main(), updaterDelegate))
{
    if (startingUpdater)
        startUpdater();
}

void SPUStandardUpdaterController::startUpdater() { theUpdater->startUpdater(); }

void SPUStandardUpdaterController::checkForUpdates(const std::shared_ptr<AppKit::NSObject>&) { theUpdater->checkForUpdates(); }

} // namespace Sparkle
