#pragma once

#include <filesystem>

namespace Festoon {

// Makes the kit's fonts in `folder` available to every text of the process under the names
// the kit uses: "Rocket" (League Spartan Bold), "Dosis-Light" and "Dosis-Medium". Call it at
// start, before any text is laid out: font maps made earlier keep the fonts they found.
// Returns false when there is no such folder or fontconfig could not add it; the kit's texts
// then fall back to other fonts.
bool registerFonts(const std::filesystem::path& folder);

// The same for the fonts the kit core's resource bundle carries (its "Fonts" folder).
bool registerFonts();

} // namespace Festoon
