#pragma once

#include "Catalogue.h"

#include <map>
#include <string>
#include <vector>

// The container application's art: its named colours and icon, and the shader module's textures.
namespace AppAssets {

// "background" (the window) and "buttonText" (the welcome view's texts and logo tint).
std::map<std::string, Assets::Rgba> colours();

// "AppIcon": the application's icon, shown by its About panel and the desktop.
Assets::ImageAsset appIcon();

// "marl-logo": the mark that the About surface shows, coloured, on clear.
Assets::ImageAsset marlLogo();

// "marl-noise": 256 x 256 points of smooth grey noise that tiles seamlessly, the same on every
// build (a fixed seed), sharp at every scale.
Assets::ImageAsset marlNoise();

} // namespace AppAssets
