#include "CoreGraphics/CGTextLine.h"

#include "CoreGraphics/StandInTextMetrics.h"
#include "CoreGraphics/TextBoundaries.h"
#include "CoreGraphics/detail/PangoText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CoreGraphics {

namespace {

CGFloat points(int pangoUnits) { return static_cast<CGFloat>(pangoUnits) / PANGO_SCALE; }

int pangoUnits(CGFloat points)
{
    const CGFloat units = std::round(points * PANGO_SCALE);
    return static_cast<int>(std::clamp<CGFloat>(units, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

} // namespace

// The text library's layout of the run (none under a stand-in rule, whose line runs left to right
// by its widths), and where the insertion point stands at every character boundary: found at once
// under a stand-in rule, else at the first position looked up (asking the layout for each costs
// time that grows with the line, and typing asks only for a few).
struct CGTextLine::Layout {
    PangoLayout* pango = nullptr;
    std::size_t size = 0;
    CGFloat width = 0;
    std::vector<std::size_t> boundaries;
    std::vector<CGFloat> positions;

    ~Layout()
    {
        if (pango != nullptr)
            g_object_unref(pango);
    }

    CGFloat insertionPoint(std::size_t boundary) const
    {
        PangoRectangle strong;
        pango_layout_get_cursor_pos(pango, static_cast<int>(boundary), &strong, nullptr);
        return points(strong.x);
    }

    const std::vector<CGFloat>& insertionPoints()
    {
        if (positions.empty())
            for (const std::size_t boundary : boundaries)
                positions.push_back(insertionPoint(boundary));
        return positions;
    }
};

CGTextLine::CGTextLine(const CGTextRun& run)
    : layout(std::make_unique<Layout>())
{
    layout->size = run.text.size();
    layout->boundaries = TextBoundaries(run.text).characterBoundaries();
    if (const StandInTextMetrics* rule = StandInTextMetrics::installed()) {
        CGTextRun prefix = run;
        for (const std::size_t boundary : layout->boundaries) {
            prefix.text = run.text.substr(0, boundary);
            layout->positions.push_back(rule->measure(prefix).width);
        }
        layout->width = layout->positions.back();
        return;
    }
    layout->pango = detail::makeLayout(run);
    PangoRectangle logical;
    pango_layout_get_extents(layout->pango, nullptr, &logical);
    layout->width = points(logical.width);
}

CGTextLine::~CGTextLine() = default;
CGTextLine::CGTextLine(CGTextLine&&) noexcept = default;
CGTextLine& CGTextLine::operator=(CGTextLine&&) noexcept = default;

CGFloat CGTextLine::width() const { return layout->width; }

CGFloat CGTextLine::offsetForStringIndex(std::size_t index) const
{
    const auto& boundaries = layout->boundaries;
    const std::size_t boundary = static_cast<std::size_t>(std::upper_bound(boundaries.begin(), boundaries.end(), index) - 1 - boundaries.begin());
    return layout->pango != nullptr ? layout->insertionPoint(boundaries[boundary]) : layout->positions[boundary];
}

// The nearest of the drawn insertion points, so that a click shows the insertion point where it
// was made: on either side of a change of direction the text library's own nearest edge may
// stand for an insertion point drawn at the run's far end.
std::size_t CGTextLine::stringIndexForPosition(CGFloat x) const
{
    const std::vector<CGFloat>& positions = layout->insertionPoints();
    std::size_t best = 0;
    CGFloat bestDistance = std::numeric_limits<CGFloat>::infinity();
    for (std::size_t i = 0; i < layout->boundaries.size(); ++i) {
        const CGFloat distance = std::abs(positions[i] - x);
        if (distance < bestDistance) {
            best = layout->boundaries[i];
            bestDistance = distance;
        }
    }
    return best;
}

std::size_t CGTextLine::characterAtPosition(CGFloat x) const
{
    if (layout->pango == nullptr) {
        std::size_t under = 0;
        for (std::size_t i = 0; i + 1 < layout->boundaries.size(); ++i)
            if (layout->positions[i] <= x)
                under = layout->boundaries[i];
        return under;
    }
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(layout->pango, pangoUnits(x), 0, &index, &trailing);
    return static_cast<std::size_t>(index);
}

std::vector<std::pair<CGFloat, CGFloat>> CGTextLine::extentsOfRange(std::size_t start, std::size_t end) const
{
    end = std::min(end, layout->size);
    if (start >= end)
        return {};
    if (layout->pango == nullptr)
        return {{offsetForStringIndex(start), offsetForStringIndex(end)}};
    int* ranges = nullptr;
    int count = 0;
    pango_layout_line_get_x_ranges(pango_layout_get_line_readonly(layout->pango, 0), static_cast<int>(start), static_cast<int>(end), &ranges,
                                   &count);
    std::vector<std::pair<CGFloat, CGFloat>> extents;
    for (int i = 0; i < count; ++i)
        extents.emplace_back(points(ranges[2 * i]), points(ranges[2 * i + 1]));
    g_free(ranges);
    return extents;
}

} // namespace CoreGraphics
