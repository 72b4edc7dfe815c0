#include "CoreGraphics/detail/PangoText.h"

#include <pango/pangocairo.h>

namespace CoreGraphics::detail {

namespace {

struct ThreadText {
    PangoContext* context;

    ThreadText()
        : context(pango_font_map_create_context(pango_cairo_font_map_get_default()))
    {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, FALSE);
    }

    ~ThreadText() { g_object_unref(context); }
};

PangoContext* threadContext()
{
    thread_local ThreadText text;
    return text.context;
}

} // namespace

PangoLayout* makeLayout(const CGTextRun& run)
{
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, run.fontFamily.c_str());
    pango_font_description_set_weight(font, static_cast<PangoWeight>(run.fontWeight));
    pango_font_description_set_absolute_size(font, run.fontSize * PANGO_SCALE);

    PangoLayout* layout = pango_layout_new(threadContext());
    pango_layout_set_font_description(layout, font);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_text(layout, run.text.c_str(), static_cast<int>(run.text.size()));
    pango_font_description_free(font);
    return layout;
}

} // namespace CoreGraphics::detail

#if defined(__SANITIZE_ADDRESS__)
// The leak checker's one table for the process. Fontconfig, under every Pango font map, keeps
// parts of its configuration and caches for the life of the process with nothing left pointing
// at them; so does libdbus, which SDL opens for windows and audio and deliberately never shuts
// down. The checker is told so here, in the library every program that draws links, rather than
// by each program. (Its options cannot be set here: it reads them before it looks in shared
// libraries; scripts/test.sh sets them.)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
#endif
