// lintel-assets: draws the library's colours and pictures into its resource bundle's catalogue.
//
//   lintel-assets <Lintel_Lintel.bundle folder>

#include "LintelArt.h"
#include "LintelColours.h"
#include "usage/ProgramUsage.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr Zentrope::ProgramUsage usage{
    "lintel-assets",
    "usage: lintel-assets BUNDLE\n"
    "  draws Lintel's colours and pictures into the asset catalogue of its resource bundle BUNDLE\n"
    "  (Lintel_Lintel.bundle)\n"};

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (const auto answer = Zentrope::answerUsageQuestions(arguments, usage))
        return *answer;
    if (arguments.size() != 1)
        return Zentrope::refuseArguments(usage, "takes one bundle folder");
    try {
        Assets::Catalogue catalogue{arguments.front(), LintelAssets::bezels(), LintelAssets::colours()};
        for (auto* pictures : {&LintelAssets::marks, &LintelAssets::buttons})
            for (Assets::ImageAsset& picture : pictures())
                catalogue.images.push_back(std::move(picture));
        Assets::writeCatalogues({catalogue}, std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "lintel-assets: %s\n", failure.what());
        return 1;
    }
    return 0;
}
