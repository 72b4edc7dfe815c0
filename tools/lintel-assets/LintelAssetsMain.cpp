// lintel-assets: draws the library's colours and pictures into its resource bundle's catalogue.
//
//   lintel-assets <Lintel_Lintel.bundle folder>

#include "LintelArt.h"
#include "LintelColours.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: lintel-assets <bundle folder>\n", stderr);
        return 2;
    }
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
