// app-assets: draws the container application's catalogue (its colours and icon) and the shader
// module's textures.
//
//   app-assets <application Resources folder> <TesselShaders_TesselShaders.bundle folder>

#include "AppArt.h"
#include "usage/ProgramUsage.h"

#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

namespace {

constexpr Zentrope::ProgramUsage usage{
    "app-assets",
    "usage: app-assets RESOURCES SHADERS\n"
    "  draws the application's colours and icon into the asset catalogue of its Resources folder\n"
    "  RESOURCES, and the shader module's textures into its bundle SHADERS\n"
    "  (TesselShaders_TesselShaders.bundle)\n"};

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (const auto answer = Zentrope::answerUsageQuestions(arguments, usage))
        return *answer;
    if (arguments.size() != 2)
        return Zentrope::refuseArguments(usage, "takes two folders");
    try {
        const Assets::Catalogue application{arguments[0], {AppAssets::appIcon()}, AppAssets::colours()};
        const Assets::Catalogue shaders{arguments[1], {AppAssets::marlLogo(), AppAssets::marlNoise()}, {}};
        Assets::writeCatalogues({application, shaders}, 2);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "app-assets: %s\n", failure.what());
        return 1;
    }
    return 0;
}
