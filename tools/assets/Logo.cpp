/*
 * Builds the maker's logo picture: 28 points square with only the monogram, or 120 wide with the
 * monogram and its lettered name set to its right, both filled in the maker's ink.
 */
#include "Art.h"
#include "Lettering.h"
#include "MakerMark.h"
#include "Paint.h"

namespace Assets {

ImageAsset makerLogo(bool wordMark)
{
    if (!wordMark)
        return {"varnholt-logo", 28, 28, [](cairo_t* cr) { makerMonogram(cr, 14, 14, 12.5); }};
    return {"varnholt-logo", 120, 28, [](cairo_t* cr) {
                makerMonogram(cr, 14, 14, 12.5);
                const double size = 12.5;
                const double tracking = 1.6;
                const double width = Lettering::width(cr, "VARNHOLT", size, tracking);
                // The word is centred at 33 + width / 2, so its left edge sits at x = 33, clear of
                // the badge, whose right edge is at 14 + 12.5 = 26.5.
                Lettering::centredPath(cr, "VARNHOLT", 33 + width / 2, 14.5, size, tracking);
                setColour(cr, makerInk);
                cairo_fill(cr);
            }};
}

} // namespace Assets
