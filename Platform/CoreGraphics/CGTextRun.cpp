#include "CoreGraphics/CGTextRun.h"

#include "CoreGraphics/detail/PangoText.h"

#include <pango/pangocairo.h>

#include <atomic>

namespace CoreGraphics {

namespace {

std::atomic<bool> fixedMetrics{false};

std::size_t codePointCount(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char byte : text)
        count += (byte & 0xC0) != 0x80;
    return count;
}

// One measuring context per thread, as Pango's font maps are per thread.
PangoContext* measuringContext()
{
    struct Owner {
        PangoContext* context;
        ~Owner() { g_object_unref(context); }
    };
    thread_local Owner owner{[] {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        detail::prepareForLinearLayout(context);
        return context;
    }()};
    return owner.context;
}

} // namespace

CGTextMetrics measure(const CGTextRun& run)
{
    if (fixedMetrics.load(std::memory_order_relaxed))
        return {0.6 * run.fontSize * static_cast<CGFloat>(codePointCount(run.text)), 0.8 * run.fontSize, 0.2 * run.fontSize};

    PangoLayout* layout = detail::makeLayout(measuringContext(), run);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const CGFloat baseline = static_cast<CGFloat>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    g_object_unref(layout);
    return {static_cast<CGFloat>(logical.width) / PANGO_SCALE, baseline,
            static_cast<CGFloat>(logical.height) / PANGO_SCALE - baseline};
}

void useFixedTextMetrics(bool fixed) { fixedMetrics.store(fixed, std::memory_order_relaxed); }

bool usesFixedTextMetrics() { return fixedMetrics.load(std::memory_order_relaxed); }

} // namespace CoreGraphics
