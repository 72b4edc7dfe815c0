#pragma once

#include "CoreGraphics/CGTextRun.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace CoreGraphics {

// A run laid out once, as it is drawn, for what editing asks of it: where the insertion point
// stands at an offset, which offset a position points at, and which stretches of the line a range
// of the text covers. The text library lays it out, so a right-to-left stretch (Hebrew, Arabic)
// runs right to left inside a left-to-right line and the other way round, and offsets next to
// each other in the text need not lie next to each other on the line. While a stand-in rule
// measures (StandInTextMetrics), the line runs left to right by that rule. Offsets count bytes of
// the UTF-8 text and lie between whole characters; positions are in points from the line's left
// end. Made and used on one thread.
class CGTextLine {
public:
    explicit CGTextLine(const CGTextRun& run);
    ~CGTextLine();
    CGTextLine(CGTextLine&&) noexcept;
    CGTextLine& operator=(CGTextLine&&) noexcept;

    // The advance width of the whole line.
    CGFloat width() const;
    // Where the insertion point stands at the offset: where a character of the line's own
    // direction typed there would appear.
    CGFloat offsetForStringIndex(std::size_t index) const;
    // The offset whose insertion point stands nearest the position: inside a stretch of one
    // direction, the nearer edge of the character under it; past either end of the line, the
    // offset drawn at that end.
    std::size_t stringIndexForPosition(CGFloat x) const;
    // The start of the character under the position; past either end of the line, the character at
    // that end (0 for an empty line).
    std::size_t characterAtPosition(CGFloat x) const;
    // The stretches of the line that the characters in [start, end) are drawn in, from left to
    // right, each as (left, right); none for an empty range.
    std::vector<std::pair<CGFloat, CGFloat>> extentsOfRange(std::size_t start, std::size_t end) const;

private:
    struct Layout;
    std::unique_ptr<Layout> layout;
};

} // namespace CoreGraphics
