/*
 * Letters text with one font face shared by the whole program, opened from a font file through
 * FreeType and cairo. Lettering::load must run before width or centredPath, which otherwise throw.
 * Text is handled byte by byte, each glyph placed separately so tracking can be added between
 * letters.
 */
#include "Lettering.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <string>

namespace Assets {

namespace {

cairo_font_face_t* face = nullptr;

void useFace(cairo_t* cr, double size)
{
    if (face == nullptr)
        throw std::logic_error("Lettering::load was not called");
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
}

} // namespace

void Lettering::load(const std::filesystem::path& fontFile)
{
    FT_Library library = nullptr;
    FT_Face ftFace = nullptr;
    // If the library fails to start, the face is never opened, and either failure throws.
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontFile.c_str(), 0, &ftFace) != 0)
        throw std::runtime_error("cannot load the font " + fontFile.string());
    // The face and its library stay open until the program ends: every picture letters with it.
    face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
}

double Lettering::width(cairo_t* cr, std::string_view text, double size, double tracking)
{
    cairo_save(cr);
    useFace(cr, size);
    double total = 0;
    for (char letter : text) {
        const char glyph[2] = {letter, 0};
        cairo_text_extents_t extents;
        cairo_text_extents(cr, glyph, &extents);
        total += extents.x_advance + tracking;
    }
    cairo_restore(cr);
    // The tracking after the last letter is taken back: advances 6, 6, 6 with tracking 1 give 21 -
    // 1 = 20; empty text gives 0.
    return text.empty() ? 0 : total - tracking;
}

void Lettering::centredPath(cairo_t* cr, std::string_view text, double x, double y, double size, double tracking)
{
    const double total = width(cr, text, size, tracking);
    cairo_save(cr);
    useFace(cr, size);
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    double penX = x - total / 2;
    // The "H" bearing is negative, so the baseline sits half a capital's height below y: a 7-point
    // capital puts it at y + 3.5, centring capitals on y.
    const double baseline = y - capital.y_bearing / 2;
    for (char letter : text) {
        const char glyph[2] = {letter, 0};
        cairo_move_to(cr, penX, baseline);
        // The glyphs are only added to the path, which survives cairo_restore; the caller sets the
        // colour and fills.
        cairo_text_path(cr, glyph);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, glyph, &extents);
        penX += extents.x_advance + tracking;
    }
    cairo_restore(cr);
}

} // namespace Assets
