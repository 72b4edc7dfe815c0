#pragma once

#include "Paint.h"

#include <cairo.h>

#include <filesystem>
#include <string_view>

namespace Assets {

// The one typeface the pictures letter with, loaded from its font file for the life of the
// program, so that the art does not depend on which fonts the machine has.
class Lettering {
public:
    // Loads the face; throws when the file is not a font.
    static void load(const std::filesystem::path& fontFile);

    // Sets `text` centred on (x, y) (the middle of its capital height), `size` points high,
    // with `tracking` points between letters, as a path added to the current one.
    static void centredPath(cairo_t* cr, std::string_view text, double x, double y, double size, double tracking = 0);

    // The width of `text` as centredPath sets it.
    static double width(cairo_t* cr, std::string_view text, double size, double tracking = 0);
};

} // namespace Assets
