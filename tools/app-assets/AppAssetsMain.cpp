// app-assets: draws the container application's catalogue (its colours and icon) and the shader
// module's textures.
//
//   app-assets <application Resources folder> <TesselShaders_TesselShaders.bundle folder>

#include "AppArt.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: app-assets <application resources folder> <shader bundle folder>\n", stderr);
        return 2;
    }
    try {
        const Assets::Catalogue application{argv[1], {AppAssets::appIcon()}, AppAssets::colours()};
        const Assets::Catalogue shaders{argv[2], {AppAssets::marlLogo(), AppAssets::marlNoise()}, {}};
        Assets::writeCatalogues({application, shaders}, 2);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "app-assets: %s\n", failure.what());
        return 1;
    }
    return 0;
}
