#include "Zentrope/SparkleHelper.h"

#include <cstdlib>

namespace Zentrope {

namespace {

// The plug-in's update check reads the same address (a test holds the two together).
constexpr const char* updateFeed = "https://updates.zentrope.example/zentrope/zentrope.xml";

} // namespace

std::string SparkleHelper::feedAddress()
{
    const char* override = std::getenv("ZENTROPE_UPDATE_FEED");
    return override != nullptr && *override != '\0' ? std::string(override) : std::string(updateFeed);
}

std::optional<std::string> SparkleHelper::feedURLString(Sparkle::SPUUpdater&) { return feedAddress(); }

} // namespace Zentrope
