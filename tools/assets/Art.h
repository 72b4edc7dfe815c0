#pragma once

#include "Catalogue.h"

#include <filesystem>
#include <string>

// The catalogues the generator draws, each into the bundle folder given.
namespace Assets {

// The control kit's colours and button pictures.
Catalogue kitCatalogue(const std::filesystem::path& bundle);

// A 51-frame knob sequence "knobs/<stem>_01" ... "_51": a knob of `width` x `height` points
// whose pointer and value arc sweep the travel from frame 01 to 51, lit in `light`.
Catalogue knobCatalogue(const std::filesystem::path& bundle, const std::string& stem, int width, int height, Rgba light);

// The editor's own pictures and colours: the scene, the monsters' faces, the waveform
// pictures and the editor's buttons.
Catalogue editorCatalogue(const std::filesystem::path& bundle);

// The maker's logo: a round monogram badge, with the word mark beside it when `wordMark`.
ImageAsset makerLogo(bool wordMark);

} // namespace Assets
