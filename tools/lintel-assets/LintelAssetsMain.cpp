// lintel-assets: draws the library's colours and pictures into its resource bundle's catalogue.
//
//   lintel-assets <Lintel_Lintel.bundle folder>

#include "LintelArt.h"
#include "LintelColours.h"
#include "usage/ProgramUsage.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <thread>

namespace {

constexpr Zentrope::ProgramUsage usage{
    .program = "lintel-assets",
    .text = "usage: lintel-assets BUNDLE\n"
            "  draws Lintel's colours and pictures into the asset catalogue of its resource bundle BUNDLE\n"
            "  (Lintel_Lintel.bundle)\n",
    .fewestArguments = 1,
    .mostArguments = 1,
    .takes = "one bundle folder"};

} // namespace

int main(int argc, char** argv)
{
    if (const auto answer = Zentrope::answerUsageQuestions(argc, argv, usage))
        return *answer;
    try {
        Assets::Catalogue catalogue{argv[1], LintelAssets::bezels(), LintelAssets::colours()};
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
