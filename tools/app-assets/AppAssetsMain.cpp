// app-assets: draws the container application's catalogue (its colours and icon) and the shader
// module's textures.
//
//   app-assets <application Resources folder> <TesselShaders_TesselShaders.bundle folder>

#include "AppArt.h"
#include "usage/ProgramUsage.h"

#include <cstdio>
#include <exception>

namespace {

// Takes exactly two arguments, the Resources folder and the shader bundle folder.
constexpr Zentrope::ProgramUsage usage{
    .program = "app-assets",
    .text = "usage: app-assets RESOURCES SHADERS\n"
            "  draws the application's colours and icon into the asset catalogue of its Resources folder\n"
            "  RESOURCES, and the shader module's textures into its bundle SHADERS\n"
            "  (TesselShaders_TesselShaders.bundle)\n",
    .fewestArguments = 2,
    .mostArguments = 2,
    .takes = "two folders"};

} // namespace

int main(int argc, char** argv)
{
    // When the usage helper gives an answer, it is the exit code and nothing is drawn; otherwise
    // the two folder arguments are read.
    if (const auto answer = Zentrope::answerUsageQuestions(argc, argv, usage))
        return *answer;
    try {
        // The application's catalogue holds the icon and both colours; the shader bundle's
        // catalogue holds the two textures and no colours.
        const Assets::Catalogue application{argv[1], {AppAssets::appIcon()}, AppAssets::colours()};
        const Assets::Catalogue shaders{argv[2], {AppAssets::marlLogo(), AppAssets::marlNoise()}, {}};
        // The images of both catalogues are shared between two threads.
        Assets::writeCatalogues({application, shaders}, 2);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "app-assets: %s\n", failure.what());
        return 1;
    }
    return 0;
}
