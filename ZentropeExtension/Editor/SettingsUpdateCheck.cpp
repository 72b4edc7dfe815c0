#include "ZentropeExtension/Editor/MakerAddresses.h"
#include "ZentropeExtension/Editor/Settings.h"
#include "ZentropeExtension/Editor/SimpleSparklerChecker.h"
#include "ZentropeExtension/Editor/VersionWeight.h"

#include "Dispatch/DispatchQueue.h"
#include "Foundation/URLSession.h"

#include <mutex>

namespace Zentrope {

namespace {

struct FeedAddressForTesting {
    std::mutex mutex;
    std::string address;
};

// Never destroyed: a check may read it on a background thread while the process exits.
FeedAddressForTesting& feedAddressForTesting()
{
    static auto* forTesting = new FeedAddressForTesting;
    return *forTesting;
}

std::string feedAddress()
{
    FeedAddressForTesting& forTesting = feedAddressForTesting();
    std::lock_guard lock(forTesting.mutex);
    return forTesting.address.empty() ? std::string(updateFeedAddress) : forTesting.address;
}

} // namespace

void Settings::setUpdateFeedAddressForTesting(std::string address)
{
    FeedAddressForTesting& forTesting = feedAddressForTesting();
    std::lock_guard lock(forTesting.mutex);
    forTesting.address = std::move(address);
}

void Settings::startUpdateCheck()
{
    Dispatch::DispatchQueue::global().async([self = std::static_pointer_cast<Settings>(shared_from_this())] {
        try {
            self->checkForUpdate();
        } catch (...) {
            // No feed, no update button: nothing is shown or logged.
        }
    });
}

void Settings::checkForUpdate()
{
    const auto url = Foundation::URL::withString(feedAddress());
    if (!url) {
        return;
    }
    const std::string ownVersion = pluginVersion();
    // The response's status is not looked at: whatever body comes back is read.
    const Foundation::Data feed = Foundation::URLSession::shared().data(*url);
    const auto checker = std::make_shared<SimpleSparklerChecker>();
    checker->parse(feed);
    const std::optional<std::string> latestVersion = checker->latestVersion();
    if (!latestVersion || convertVersionToWeight(ownVersion) >= convertVersionToWeight(*latestVersion)) {
        return;
    }
    // The views read updateDetails on the main thread, so it is written there too.
    Dispatch::DispatchQueue::main().async(
        [self = std::static_pointer_cast<Settings>(shared_from_this()), newVersion = *latestVersion] {
            self->setUpdateDetails(Festoon::UpdateAvailableDetails{newVersion});
        });
}

} // namespace Zentrope
