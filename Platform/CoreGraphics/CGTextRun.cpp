#include "CoreGraphics/CGTextRun.h"

#include "CoreGraphics/StandInTextMetrics.h"
#include "CoreGraphics/detail/PangoText.h"

#include <pango/pango.h>

#include <atomic>

namespace CoreGraphics {

namespace {

// Relaxed is enough: an installed rule is a constant that lives as long as the process.
std::atomic<const StandInTextMetrics*> standIn{nullptr};

} // namespace

const StandInTextMetrics* StandInTextMetrics::installed() noexcept { return standIn.load(std::memory_order_relaxed); }

void StandInTextMetrics::install(const StandInTextMetrics* metrics) noexcept
{
    standIn.store(metrics, std::memory_order_relaxed);
}

CGTextMetrics measure(const CGTextRun& run)
{
    // The slot itself, not installed(): an exported call would go through the PLT on every measure.
    if (const StandInTextMetrics* rule = standIn.load(std::memory_order_relaxed))
        return rule->measure(run);

    PangoLayout* layout = detail::makeLayout(run);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const CGFloat baseline = static_cast<CGFloat>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    g_object_unref(layout);
    return {static_cast<CGFloat>(logical.width) / PANGO_SCALE, baseline,
            static_cast<CGFloat>(logical.height) / PANGO_SCALE - baseline};
}

} // namespace CoreGraphics
