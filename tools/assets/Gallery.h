#pragma once

#include <filesystem>

namespace Assets {

// Writes one contact sheet per catalogue found in `resources` (the folder itself and every
// bundle in it) into `sheets` as "<catalogue>.png": every picture at 2x under its name, and the
// colour table as swatches, for people to look over the art.
void writeGallery(const std::filesystem::path& resources, const std::filesystem::path& sheets);

} // namespace Assets
