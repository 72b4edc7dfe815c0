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

} // namespace

CGTextMetrics measure(const CGTextRun& run)
{
    if (fixedMetrics.load(std::memory_order_relaxed))
        return {0.6 * run.fontSize * static_cast<CGFloat>(codePointCount(run.text)), 0.8 * run.fontSize, 0.2 * run.fontSize};

    PangoContext* context = detail::threadContext();
    // Drawing leaves its transform on the context; measure in plain points.
    pango_context_set_matrix(context, nullptr);
    PangoLayout* layout = detail::makeLayout(context, run);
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
