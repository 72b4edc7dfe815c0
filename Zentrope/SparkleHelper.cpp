#include "Zentrope/SparkleHelper.h"

#include "Foundation/MainActor.h"

std::optional<std::string> SparkleHelper::feedURLString(Sparkle::SPUUpdater&)
{
    Foundation::MainActor::assertIsolated("Zentrope/SparkleHelper");
    return std::string(feedAddress);
}
